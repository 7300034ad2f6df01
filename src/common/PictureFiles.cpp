/*
 * Consults a listing first, so LoadBackground gets only paths it finds.
 */
#include "common/PictureFiles.h"

#include "platform/Listing.h"

namespace mirel {

void LoadPictureIfPresent(MainView& view, const std::string& path) {
  if (ListingFinds(path, ListKind::PlainFiles)) view.LoadBackground(path);
}

}  // namespace mirel
