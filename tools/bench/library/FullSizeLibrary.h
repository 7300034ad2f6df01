#pragma once
// The library both benchmarks of the library's write use: the size of a
// full simulator's, about 65,000 bytes with 1,900 areas.
#include <cstdio>

#include "library/LibraryImage.h"

namespace bench {

inline mirel::LibraryImage FullSizeLibrary() {
  mirel::LibraryImage image;
  image.HeaderWord = 3;
  image.FirstText = "Scenery library";
  image.SecondText = "Default areas";
  image.Words = {1, 2, 3, 0};
  image.WordCount = 3;
  for (int i = 0; i < 1900; ++i) {
    char path[32], title[32];
    std::snprintf(path, sizeof path, "D:\\SCN\\A%04d\\*.bgl", i);
    std::snprintf(title, sizeof title, "Region %04d", i);
    image.Entries.push_back({static_cast<int16_t>(i % 100), 1, path, title});
  }
  image.EntryCount = 1900;
  for (int i = 0; i < 20; ++i) {
    image.Items.push_back({1, 1000 + i, 2, 3, "item", "text"});
    image.Texts.push_back("text");
  }
  image.ItemCount = 20;
  image.TextCount = 20;
  return image;
}

}  // namespace bench
