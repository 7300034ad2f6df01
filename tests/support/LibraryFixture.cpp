/*
 * Assembles scenery library files byte by byte with ByteBuilder, from a LibraryImage for the
 * contents and a FileShape for the section order, gaps, stray flags and trailing bytes.
 * BuildLibraryFile reserves the header, notes where each section begins while appending it, and
 * fills in the header last. The other functions make images with known entries, compare two images
 * or list their titles. Throughout, the count fields decide how much of a list is used.
 */
#include "LibraryFixture.h"

#include <gtest/gtest.h>

namespace mirel::testing {

// The cast keeps the low eight bits, so 255 is stored as 0xFF. Returning the builder lets calls be
// chained in file order.
ByteBuilder& ByteBuilder::Byte(int value) {
  bytes_.push_back(static_cast<char>(value));
  return *this;
}

// The low byte goes first: 0x1234 becomes 34 12.
ByteBuilder& ByteBuilder::Word(int value) { return Byte(value & 0xFF).Byte((value >> 8) & 0xFF); }

ByteBuilder& ByteBuilder::Text(const std::string& text) { return Raw(text).Byte(0); }

ByteBuilder& ByteBuilder::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

// Overwrites two bytes that are already there. It neither grows the string nor checks the offset,
// so offset + 1 must lie inside it.
void ByteBuilder::WordAt(size_t offset, int value) {
  bytes_[offset] = static_cast<char>(value & 0xFF);
  bytes_[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Values sit at the edges of their ranges, and texts are empty or hold characters above 0x7F. Each
// count must match its list, and no word is 0, since a zero word closes that section in the file.
LibraryImage SampleImage() {
  LibraryImage image;
  image.HeaderWord = 0xBEEF;
  image.FirstText = "Flight Simulator";
  image.SecondText = "Sc\xe9nerie \xfc\xe4\xff";
  image.WordCount = 4;
  image.Words = {1, 32767, 32768, 65535};
  image.Texts = {"", "Texte \xe0", "third"};
  image.TextCount = 3;
  image.Entries = {{30, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"},
                   {255, 0, "D:\\Areas\\\xc4rea\\*.*", "\xc5rea \xdf"},
                   {0, 1, "", ""},
                   {7, 2, "E:\\x.bgl", "Meigs Field"}};
  image.EntryCount = 4;
  image.Items = {{1, 65535, 2, 255, "a", ""}, {0, 0, 0, 0, "", "\xff"}, {9, 32768, 8, 7, "i", "j"}};
  image.ItemCount = 3;
  return image;
}

namespace {

// The sections with texts, entries and items are runs of records that each open with a byte 1, and
// a byte 0 closes the run. The word list has no such flags and closes with a zero word. With
// strayFlags, other bytes (2, 7 or 255) stand where a flag is expected.
void AddSection(ByteBuilder& file, const LibraryImage& image, int section, bool strayFlags) {
  switch (section) {
    case 1:
      file.Text(image.FirstText);
      return;
    case 2:
      file.Text(image.SecondText);
      return;
    case 3:
      for (int i = 0; i < image.WordCount; ++i) file.Word(image.Words[i]);
      file.Word(0);
      return;
    case 6:
      for (int i = 0; i < image.TextCount; ++i) {
        if (strayFlags && i == 1) file.Byte(7);
        file.Byte(1).Text(image.Texts[i]);
      }
      file.Byte(0);
      return;
    case 4:
      for (int i = 0; i < image.EntryCount; ++i) {
        if (strayFlags && i == 0) file.Byte(2);
        const LibraryEntry& e = image.Entries[i];
        // The first sample entry starts with 01 1E 01: the flag, level 30 and active 1. Its two
        // texts follow, each with its zero byte.
        file.Byte(1).Byte(e.Level).Byte(e.Active).Text(e.Path).Text(e.Title);
      }
      // These stand after the last entry and are written even when the list is empty.
      if (strayFlags) file.Byte(2).Byte(2);
      file.Byte(0);
      return;
    case 5:
      for (int i = 0; i < image.ItemCount; ++i) {
        if (strayFlags) file.Byte(255);
        const LibraryItem& it = image.Items[i];
        // Value2 is the only word among the four: the first sample item gives 01 01 FF FF 02 FF.
        file.Byte(1).Byte(it.Value1).Word(it.Value2).Byte(it.Value3).Byte(it.Value4);
        file.Text(it.Text1).Text(it.Text2);
      }
      file.Byte(0);
      return;
  }
}

}  // namespace

std::string BuildLibraryFile(const FileShape& shape) { return BuildLibraryFile(shape, SampleImage()); }

std::string BuildLibraryFile(const FileShape& shape, const LibraryImage& image) {
  ByteBuilder file;
  // The 16 bytes hold the file length at 0, HeaderWord at 2 and the six section offsets at 4 to
  // 14.
  for (int i = 0; i < 8; ++i) file.Word(0);  // header, filled in below
  // The default block is ten words, so without a gap the first section begins at 16 + 20 = 36. A
  // block given by the shape is taken as it is, whatever its length.
  if (shape.fixedBlock.empty()) {
    for (int i = 0; i < 8; ++i) file.Word(0);
    file.Word(118).Word(0);
  } else {
    file.Raw(shape.fixedBlock);
  }
  // Starts as zeros, so a section left out of the order keeps offset 0. Sections are numbered from
  // 1 to 6, and a number outside that range would index past the array.
  std::array<int, 6> offsets{};
  for (int section : shape.order) {
    file.Raw(shape.gap);
    // Taken after the gap and before the section is appended, so it points to the section's own
    // first byte.
    offsets[section - 1] = static_cast<int>(file.Size());
    AddSection(file, image, section, shape.strayFlags);
  }
  file.Raw(shape.trailing);
  // A negative fileLength asks for the real size, trailing bytes included; 0 or more is written as
  // given, so a test can state a wrong length.
  file.WordAt(0, shape.fileLength >= 0 ? shape.fileLength : static_cast<int>(file.Size()));
  file.WordAt(2, image.HeaderWord);
  for (int i = 0; i < 6; ++i) file.WordAt(4 + 2 * i, offsets[i]);
  return file.Bytes();
}

std::string LibraryFileWithEntries(const std::vector<LibraryEntry>& entries) {
  LibraryImage image = SampleImage();
  image.Entries = entries;
  // The count is an int16_t, so the list may hold at most 32767 entries.
  image.EntryCount = static_cast<int16_t>(entries.size());
  return BuildLibraryFile(FileShape(), image);
}

// The counts are checked with ASSERT_EQ, which leaves this function before a loop could index past
// a shorter list. Elements beyond a count and the section offsets are not compared.
void ExpectSameContents(const LibraryImage& actual, const LibraryImage& expected) {
  EXPECT_EQ(actual.HeaderWord, expected.HeaderWord);
  EXPECT_EQ(actual.FirstText, expected.FirstText);
  EXPECT_EQ(actual.SecondText, expected.SecondText);
  ASSERT_EQ(actual.WordCount, expected.WordCount);
  for (int i = 0; i < expected.WordCount; ++i) EXPECT_EQ(actual.Words[i], expected.Words[i]) << i;
  ASSERT_EQ(actual.TextCount, expected.TextCount);
  for (int i = 0; i < expected.TextCount; ++i) EXPECT_EQ(actual.Texts[i], expected.Texts[i]) << i;
  ASSERT_EQ(actual.EntryCount, expected.EntryCount);
  for (int i = 0; i < expected.EntryCount; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(actual.Entries[i].Level, expected.Entries[i].Level);
    EXPECT_EQ(actual.Entries[i].Active, expected.Entries[i].Active);
    EXPECT_EQ(actual.Entries[i].Path, expected.Entries[i].Path);
    EXPECT_EQ(actual.Entries[i].Title, expected.Entries[i].Title);
  }
  ASSERT_EQ(actual.ItemCount, expected.ItemCount);
  for (int i = 0; i < expected.ItemCount; ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    const LibraryItem& a = actual.Items[i];
    const LibraryItem& e = expected.Items[i];
    EXPECT_EQ(a.Value1, e.Value1);
    EXPECT_EQ(a.Value2, e.Value2);
    EXPECT_EQ(a.Value3, e.Value3);
    EXPECT_EQ(a.Value4, e.Value4);
    EXPECT_EQ(a.Text1, e.Text1);
    EXPECT_EQ(a.Text2, e.Text2);
  }
}

LibraryImage ImageWithTitles(const std::vector<std::string>& titles) {
  LibraryImage image;
  for (size_t i = 0; i < titles.size(); ++i) {
    std::string n = std::to_string(i + 1);
    // The number in the path is the position and the level is 9 more: the third title gets
    // C:\AREA3 and level 12.
    image.Entries.push_back({static_cast<int16_t>(10 + i), 1, "C:\\AREA" + n + "\\*.bgl", titles[i]});
  }
  image.EntryCount = static_cast<int16_t>(titles.size());
  return image;
}

// Goes by EntryCount and not by the size of the vector, so a wrong count shows in the result. The
// count must not exceed the size.
std::vector<std::string> TitlesOf(const LibraryImage& image) {
  std::vector<std::string> titles;
  for (int i = 0; i < image.EntryCount; ++i) titles.push_back(image.Entries[i].Title);
  return titles;
}

}  // namespace mirel::testing
