#pragma once
// What the fuzz targets share: the way a broken property stops the run, and
// field-by-field comparisons of library images, which have no operator==.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "library/LibraryImage.h"

namespace mirel::fuzz {

// abort() rather than an exception: libFuzzer keeps the input that raised
// the signal as a crash artifact, and the message says which property broke.
inline void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

// The add-on's own entry, as the install command puts it into the library.
inline LibraryEntry AddOnEntry() {
  LibraryEntry entry;
  entry.Level = 30;
  entry.Active = 1;
  entry.Path = "C:\\FS6\\Mirel\\*.bgl";
  entry.Title = "Scenery Mirel V1.00";
  return entry;
}

inline bool SameEntry(const LibraryEntry& a, const LibraryEntry& b) {
  return a.Level == b.Level && a.Active == b.Active && a.Path == b.Path && a.Title == b.Title;
}

inline bool SameItem(const LibraryItem& a, const LibraryItem& b) {
  return a.Value1 == b.Value1 && a.Value2 == b.Value2 && a.Value3 == b.Value3 &&
         a.Value4 == b.Value4 && a.Text1 == b.Text1 && a.Text2 == b.Text2;
}

// Only the first count elements count; both lists must hold that many.
template <typename ListA, typename ListB, typename Same>
bool SameList(int count, const ListA& a, const ListB& b, Same same) {
  if (count < 0 || static_cast<size_t>(count) > a.size() || static_cast<size_t>(count) > b.size()) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

inline bool SameEntries(const LibraryImage& a, const LibraryImage& b) {
  return a.EntryCount == b.EntryCount && SameList(a.EntryCount, a.Entries, b.Entries, SameEntry);
}

// Everything but the area list and the values the writer recomputes
// (FileLength and SectionOffsets).
inline bool SameOutsideEntries(const LibraryImage& a, const LibraryImage& b) {
  auto equal = [](const auto& x, const auto& y) { return x == y; };
  return a.HeaderWord == b.HeaderWord && a.FirstText == b.FirstText &&
         a.SecondText == b.SecondText && a.WordCount == b.WordCount &&
         SameList(a.WordCount, a.Words, b.Words, equal) && a.TextCount == b.TextCount &&
         SameList(a.TextCount, a.Texts, b.Texts, equal) && a.ItemCount == b.ItemCount &&
         SameList(a.ItemCount, a.Items, b.Items, SameItem);
}

inline bool SameImage(const LibraryImage& a, const LibraryImage& b) {
  return a.FileLength == b.FileLength && a.SectionOffsets == b.SectionOffsets &&
         SameEntries(a, b) && SameOutsideEntries(a, b);
}

// A parsed image holds exactly its counts' worth of elements.
inline bool CountsMatchLists(const LibraryImage& image) {
  return image.WordCount >= 0 && image.WordCount <= 4 &&
         static_cast<size_t>(image.EntryCount) == image.Entries.size() &&
         static_cast<size_t>(image.TextCount) == image.Texts.size() &&
         static_cast<size_t>(image.ItemCount) == image.Items.size();
}

}  // namespace mirel::fuzz
