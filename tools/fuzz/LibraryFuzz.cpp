// Every input either parses or fails with one of the parser's failures;
// every image that parses either lays out or is refused as too long; what
// it lays out to parses back to the same image and lays out to the same
// bytes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/Failure.h"
#include "library/LibraryCodec.h"

namespace {

void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

bool SameEntry(const mirel::LibraryEntry& a, const mirel::LibraryEntry& b) {
  return a.Level == b.Level && a.Active == b.Active && a.Path == b.Path && a.Title == b.Title;
}

bool SameItem(const mirel::LibraryItem& a, const mirel::LibraryItem& b) {
  return a.Value1 == b.Value1 && a.Value2 == b.Value2 && a.Value3 == b.Value3 &&
         a.Value4 == b.Value4 && a.Text1 == b.Text1 && a.Text2 == b.Text2;
}

template <typename List, typename Same>
bool SameList(int16_t count, const List& a, const List& b, Same same) {
  for (int i = 0; i < count; ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

bool SameImage(const mirel::LibraryImage& a, const mirel::LibraryImage& b) {
  auto equal = [](const auto& x, const auto& y) { return x == y; };
  return a.FileLength == b.FileLength && a.HeaderWord == b.HeaderWord &&
         a.FirstText == b.FirstText && a.SecondText == b.SecondText &&
         a.SectionOffsets == b.SectionOffsets && a.WordCount == b.WordCount &&
         SameList(a.WordCount, a.Words, b.Words, equal) && a.EntryCount == b.EntryCount &&
         SameList(a.EntryCount, a.Entries, b.Entries, SameEntry) && a.TextCount == b.TextCount &&
         SameList(a.TextCount, a.Texts, b.Texts, equal) && a.ItemCount == b.ItemCount &&
         SameList(a.ItemCount, a.Items, b.Items, SameItem);
}

bool CountsMatchLists(const mirel::LibraryImage& image) {
  return image.WordCount >= 0 && image.WordCount <= 4 &&
         static_cast<size_t>(image.EntryCount) == image.Entries.size() &&
         static_cast<size_t>(image.TextCount) == image.Texts.size() &&
         static_cast<size_t>(image.ItemCount) == image.Items.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  mirel::LibraryImage image;
  try {
    image = mirel::ParseSceneryLibrary(bytes);
  } catch (const mirel::Failure& failure) {
    int code = failure.Code();
    Require(code == mirel::ErrorCode::InputPastEndOfFile ||
                code == mirel::ErrorCode::SubscriptOutOfRange || code == mirel::ErrorCode::Overflow,
            "the parser failed with an unexpected code");
    Require(!failure.Detail().empty(), "a parser failure without a detail");
    return 0;
  }
  Require(CountsMatchLists(image), "counts that do not match the lists");

  std::string laidOut;
  try {
    laidOut = mirel::LayOutSceneryLibrary(image);
  } catch (const mirel::Failure& failure) {
    Require(failure.Code() == mirel::ErrorCode::Overflow, "a parsed image refused for its values");
    return 0;
  }
  Require(laidOut.size() <= static_cast<size_t>(mirel::kLibraryMaxLength), "a file over 65,535 bytes");
  Require(image.FileLength == static_cast<int32_t>(laidOut.size()), "a wrong FileLength");

  mirel::LibraryImage back = mirel::ParseSceneryLibrary(laidOut);
  Require(SameImage(back, image), "the written file parses to another image");
  Require(mirel::LayOutSceneryLibrary(back) == laidOut, "the written file is not written back as it is");
  return 0;
}
