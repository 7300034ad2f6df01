#include "common/PictureFiles.h"

#include "platform/Listing.h"

namespace mirel {

void LoadPictureIfPresent(MainView& view, const std::string& path) {
  if (ListingFinds(path, ListKind::PlainFiles)) view.LoadBackground(path);
}

int16_t LeadingWholeNumber(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || value > 3276) break;
    value = value * 10 + (c - '0');
  }
  return static_cast<int16_t>(value);
}

}  // namespace mirel
