#pragma once
// The simulator's scenery library file in memory. Fields, types and order
// are those of the file's own records; arrays are 1-based in the file's
// description, 0-based here, and only the first Count elements count.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

struct LibraryEntry {
  int16_t Level = 0;   // a byte 0..255
  int16_t Active = 0;  // a byte: 1 in use, 0 switched off
  std::string Path;
  std::string Title;
};

struct LibraryItem {
  int16_t Value1 = 0;  // a byte
  int32_t Value2 = 0;  // a word 0..65535
  int16_t Value3 = 0;  // a byte
  int16_t Value4 = 0;  // a byte
  std::string Text1;
  std::string Text2;
};

struct LibraryImage {
  int32_t FileLength = 0;
  int32_t HeaderWord = 0;
  std::string FirstText;
  std::string SecondText;
  std::array<int32_t, 6> SectionOffsets{};  // sections 1..6 at [0]..[5]
  int16_t WordCount = 0;
  std::array<int32_t, 4> Words{};
  int16_t EntryCount = 0;
  std::vector<LibraryEntry> Entries;
  int16_t TextCount = 0;
  std::vector<std::string> Texts;
  int16_t ItemCount = 0;
  std::vector<LibraryItem> Items;
};

}  // namespace mirel
