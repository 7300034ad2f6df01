/*
 * Checks the conversion between the bytes of a scenery library and a LibraryImage in both
 * directions. ParseSceneryLibrary reads each section where the header's offset puts it;
 * LayOutSceneryLibrary writes them in one fixed layout and stores the new length and offsets in
 * the image. A file already in that layout therefore comes back byte for byte, and one in another
 * layout comes back normalised. The other tests pin the failures for cut files, offsets past the
 * end, values and counts out of range and zero bytes within texts. BuildLibraryFile and
 * SampleImage supply a file and an image with the same contents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/Failure.h"
#include "FailureCode.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "LibraryFixture.h"

namespace mirel {
namespace {

using testing::BuildLibraryFile;
using testing::ByteBuilder;
using testing::FileShape;
using testing::SampleImage;

// Makes a mismatch readable as byte pairs. The loop variable is unsigned because a negative char
// shifted right would index outside kDigits.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char b : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// 16 bytes of header words, a fixed block of 20 and 7 bytes of empty sections make 43. Sections 1,
// 2 and 3 start at 36, 37 and 38; section 3 needs two bytes for its end word, then section 6
// follows at 40, ahead of sections 4 and 5.
TEST(LibraryWriter, EmptyImageIsFortyThreeBytes) {
  LibraryImage image;
  std::string bytes = LayOutSceneryLibrary(image);
  EXPECT_EQ(Hex(bytes),
            "2B 00 00 00 24 00 25 00 26 00 29 00 2A 00 28 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 76 00 00 00 "
            "00 00 00 00 00 00 00");
  EXPECT_EQ(image.FileLength, 43);
  EXPECT_EQ(image.SectionOffsets, (std::array<int32_t, 6>{36, 37, 38, 41, 42, 40}));
}

// An entry takes a flag, level, active and two texts with a zero byte each, 5 + p + t bytes. From
// 41 on, with section 4's end byte after it, section 5 starts at 47 + p + t. For the second case p
// is 10 and t is 1: section 5 is at 58 and the file has 59 bytes.
TEST(LibraryWriter, OneEntryPutsSectionFiveAfterItsTexts) {
  const struct {
    std::string path, title;
  } cases[] = {{"", ""}, {"C:\\A\\*.bgl", "T"}, {std::string(300, 'p'), std::string(1000, 't')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.size());
    LibraryImage image;
    image.Entries = {{5, 1, c.path, c.title}};
    image.EntryCount = 1;
    std::string bytes = LayOutSceneryLibrary(image);
    int32_t p = static_cast<int32_t>(c.path.size()), t = static_cast<int32_t>(c.title.size());
    EXPECT_EQ(image.SectionOffsets[3], 41);
    EXPECT_EQ(image.SectionOffsets[4], 47 + p + t);
    EXPECT_EQ(image.FileLength, 48 + p + t);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(48 + p + t));
    EXPECT_EQ(bytes.substr(41), ByteBuilder().Byte(1).Byte(5).Byte(1).Text(c.path).Text(c.title)
                                    .Byte(0).Byte(0).Bytes());
  }
}

// The expected text is given its length of 41 so that its zero bytes count: 18 characters of path
// and a zero, 19 of title and a zero, and two end bytes.
TEST(LibraryWriter, WritesTheAddOnsEntryAsItsKnownBytes) {
  LibraryImage image;
  image.Entries = {AddOnLibraryEntry("C:\\FS6\\Mirel")};
  image.EntryCount = 1;
  std::string bytes = LayOutSceneryLibrary(image);
  // The flag that an entry follows, level 30 as 0x1E, and active 1.
  EXPECT_EQ(bytes.substr(41, 3), "\x01\x1E\x01");
  // The title's zero byte, then the end bytes of sections 4 and 5.
  EXPECT_EQ(bytes.substr(44), std::string("C:\\FS6\\Mirel\\*.bgl\0Scenery Mirel V1.00\0\0\0", 41));
}

TEST(LibraryWriter, FileInTheWritersLayoutComesBackByteForByte) {
  std::string file = BuildLibraryFile();
  LibraryImage image = ParseSceneryLibrary(file);
  // Compared with an image built separately, since a reader and a writer with the same mistake
  // would still reproduce the bytes.
  testing::ExpectSameContents(image, SampleImage());
  EXPECT_EQ(Hex(LayOutSceneryLibrary(image)), Hex(file));
}

// Reversed sections and a length of 12345 are both kept as read: the reader does not hold the
// stated length against the real size.
TEST(LibraryReader, TakesHeaderValuesAsTheFileHoldsThem) {
  FileShape shape;
  shape.order = {6, 5, 4, 3, 2, 1};
  shape.fileLength = 12345;
  std::string file = BuildLibraryFile(shape);
  LibraryImage image = ParseSceneryLibrary(file);
  EXPECT_EQ(image.FileLength, 12345);
  EXPECT_EQ(image.HeaderWord, 0xBEEF);
  for (int i = 0; i < 6; ++i) {
    // Offsets are words with the low byte first, beginning at byte 4. The casts stop a byte of
    // 0x80 or more from turning negative.
    int inFile = static_cast<unsigned char>(file[4 + 2 * i]) |
                 static_cast<unsigned char>(file[5 + 2 * i]) << 8;
    EXPECT_EQ(image.SectionOffsets[i], inFile) << "section " << i + 1;
  }
}

TEST(LibraryWriter, NormalisesAFileInAnotherLayout) {
  FileShape reordered;
  reordered.order = {5, 4, 6, 3, 2, 1};
  FileShape gaps;
  // The length is given because the text holds a zero byte, which would otherwise end it after two
  // bytes.
  gaps.gap = std::string("\x01\x02\x00\xFF", 4);
  FileShape otherFixedBlock;
  otherFixedBlock.fixedBlock = "ABCDEFGHIJKLMNOPQRST";
  FileShape strayFlags;
  strayFlags.strayFlags = true;
  FileShape trailing;
  trailing.trailing = std::string("\x01\x1E\x01junk\0", 9);
  FileShape wrongLength;
  wrongLength.fileLength = 9;
  FileShape everything = reordered;
  everything.gap = gaps.gap;
  everything.fixedBlock = otherFixedBlock.fixedBlock;
  everything.strayFlags = true;
  everything.trailing = trailing.trailing;
  everything.fileLength = 65535;

  const struct {
    const char* name;
    FileShape shape;
  } cases[] = {{"sections out of order", reordered}, {"gaps", gaps},
               {"other fixed block", otherFixedBlock}, {"flag bytes other than 0 and 1", strayFlags},
               {"bytes after the last section", trailing}, {"wrong length", wrongLength},
               {"all of these", everything}};
  std::string expected = BuildLibraryFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = BuildLibraryFile(c.shape);
    // Guards the case itself: a shape that changed nothing would pass without testing anything.
    ASSERT_NE(file, expected);
    LibraryImage image = ParseSceneryLibrary(file);
    testing::ExpectSameContents(image, SampleImage());
    EXPECT_EQ(Hex(LayOutSceneryLibrary(image)), Hex(expected));
    EXPECT_EQ(image.FileLength, static_cast<int32_t>(expected.size()));
  }
}

// Runs up to one byte short of the whole, so even the last section's end byte may not be missing.
TEST(LibraryReader, EveryCutShortFileIsInputPastEndOfFile) {
  std::string file = BuildLibraryFile();
  for (size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(testing::FailureCodeOf([&] { ParseSceneryLibrary(file.substr(0, length)); }),
              ErrorCode::InputPastEndOfFile);
  }
}

TEST(LibraryReader, AnOffsetAtOrPastTheEndIsInputPastEndOfFile) {
  std::string file = BuildLibraryFile();
  for (int section = 1; section <= 6; ++section) {
    // The file's size is the first offset with no byte behind it, and 65535 is the highest a
    // header word can hold.
    for (int offset : {static_cast<int>(file.size()), 65535}) {
      SCOPED_TRACE("section " + std::to_string(section) + " at " + std::to_string(offset));
      ByteBuilder changed;
      changed.Raw(file);
      // Section 1 has its offset at byte 4 and section 6 at byte 14.
      changed.WordAt(2 + 2 * section, offset);
      EXPECT_EQ(testing::FailureCodeOf([&] { ParseSceneryLibrary(changed.Bytes()); }),
                ErrorCode::InputPastEndOfFile);
    }
  }
}

// A file whose sections overlap: sections 1 and 2 at 36 (an empty text),
// 3 at 37 (the end word), 4 and 5 at 38 (the end word's second byte is an
// end flag), 6 at 39 with `texts` empty texts.
std::string FileWithTexts(int texts) {
  ByteBuilder file;
  file.Word(0).Word(0).Word(36).Word(36).Word(37).Word(38).Word(38).Word(39);
  // These 20 bytes fill the fixed block and bring the position from 16 to 36, where the offsets
  // above expect the first text.
  for (int i = 0; i < 10; ++i) file.Word(0);
  file.Byte(0).Word(0);
  // An empty text is two bytes, the flag 1 and its closing zero.
  for (int i = 0; i < texts; ++i) file.Byte(1).Byte(0);
  file.Byte(0);
  return file.Bytes();
}

// 32767 is the highest signed 16-bit count. One more text is refused although the bytes themselves
// are well formed.
TEST(LibraryReader, AListLongerThanASixteenBitCountIsOverflow) {
  EXPECT_EQ(testing::FailureCodeOf([] { ParseSceneryLibrary(FileWithTexts(32768)); }), ErrorCode::Overflow);
  EXPECT_EQ(ParseSceneryLibrary(FileWithTexts(32767)).TextCount, 32767);
}

TEST(LibraryReader, AFifthWordIsRefusedRatherThanDropped) {
  // The word list at 36, every other section at the empty text and end
  // flag that follow it.
  auto fileWithWords = [](std::vector<int> words) {
    ByteBuilder file;
    // The end word of the list takes two bytes, so with four words the shared zero byte is at 36 +
    // 8 + 2 = 46.
    int others = 36 + 2 * static_cast<int>(words.size()) + 2;
    file.Word(0).Word(0).Word(others).Word(others).Word(36).Word(others).Word(others).Word(others);
    for (int i = 0; i < 10; ++i) file.Word(0);
    for (int word : words) file.Word(word);
    file.Word(0).Byte(0);
    return file.Bytes();
  };
  // Words are unsigned in the file: 40000 and 65535 must not come back negative.
  LibraryImage four = ParseSceneryLibrary(fileWithWords({1, 2, 40000, 65535}));
  EXPECT_EQ(four.WordCount, 4);
  EXPECT_EQ(four.Words, (std::array<int32_t, 4>{1, 2, 40000, 65535}));
  EXPECT_EQ(testing::FailureCodeOf([&] { ParseSceneryLibrary(fileWithWords({1, 2, 3, 4, 5})); }),
            ErrorCode::SubscriptOutOfRange);
}

TEST(LibraryWriter, RefusesAFileOverSixtyFiveThousandFiveHundredThirtyFiveBytes) {
  // One entry gives 48 + p + t bytes.
  LibraryImage fits;
  // A path of 65535 - 48 = 65487 characters with an empty title fills the file to exactly 65535
  // bytes, the most its length word can state.
  fits.Entries = {{1, 1, std::string(65535 - 48, 'p'), ""}};
  fits.EntryCount = 1;
  EXPECT_EQ(LayOutSceneryLibrary(fits).size(), 65535u);

  LibraryImage tooLong = fits;
  tooLong.Entries[0].Path += 'p';
  // The copy already carries the values of the successful call. These marks replace them, to show
  // that a refused call leaves length and offsets as they were.
  tooLong.FileLength = 7;
  tooLong.SectionOffsets = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(testing::FailureCodeOf([&] { LayOutSceneryLibrary(tooLong); }), ErrorCode::Overflow);
  EXPECT_EQ(tooLong.FileLength, 7);
  EXPECT_EQ(tooLong.SectionOffsets, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));

  // A file can parse and still be too long to write back: the lists of a
  // file are not bounded by its header's words.
  LibraryImage parsed = ParseSceneryLibrary(FileWithTexts(32767));
  // The 32767 empty texts alone take 65534 bytes, so header and fixed block push the file over the
  // limit.
  EXPECT_EQ(testing::FailureCodeOf([&] { LayOutSceneryLibrary(parsed); }), ErrorCode::Overflow);
}

// Each row spoils one thing in a good image. Values too large or negative for their byte or word
// give Overflow, and counts beyond what is held or allowed give SubscriptOutOfRange. A zero inside
// a text or the word list gives InvalidCall, because a zero ends both in the file and the rest
// would be lost on reading.
TEST(LibraryWriter, RefusesAnImageThatCannotBeWrittenAsItIs) {
  const struct {
    const char* name;
    std::function<void(LibraryImage&)> change;
    int code;
  } cases[] = {
      {"level 256", [](LibraryImage& i) { i.Entries[0].Level = 256; }, ErrorCode::Overflow},
      {"active -1", [](LibraryImage& i) { i.Entries[1].Active = -1; }, ErrorCode::Overflow},
      {"item word 65536", [](LibraryImage& i) { i.Items[0].Value2 = 65536; }, ErrorCode::Overflow},
      {"header word 70000", [](LibraryImage& i) { i.HeaderWord = 70000; }, ErrorCode::Overflow},
      {"a zero in the word list", [](LibraryImage& i) { i.Words[1] = 0; }, ErrorCode::InvalidCall},
      {"five words", [](LibraryImage& i) { i.WordCount = 5; }, ErrorCode::SubscriptOutOfRange},
      {"more entries counted than held", [](LibraryImage& i) { i.EntryCount = 5; },
       ErrorCode::SubscriptOutOfRange},
      {"negative item count", [](LibraryImage& i) { i.ItemCount = -1; }, ErrorCode::SubscriptOutOfRange},
      {"a zero byte in a title", [](LibraryImage& i) { i.Entries[2].Title = std::string("a\0b", 3); },
       ErrorCode::InvalidCall},
      // Texts are copied four bytes at a time: a zero inside a whole word
      // of a text, in every kind of text, is refused as well.
      {"a zero byte in a title's first word",
       [](LibraryImage& i) { i.Entries[0].Title = std::string("Ch\0cago Field", 14); }, ErrorCode::InvalidCall},
      {"a zero byte in a path's second word",
       [](LibraryImage& i) { i.Entries[1].Path = std::string("D:\\Ar\0as\\*.bgl", 13); }, ErrorCode::InvalidCall},
      {"a zero byte in a text of the text list",
       [](LibraryImage& i) { i.Texts[2] = std::string("\0hird text", 10); }, ErrorCode::InvalidCall},
      {"a zero byte in an item's text",
       [](LibraryImage& i) { i.Items[2].Text2 = std::string("abc\0efgh", 8); }, ErrorCode::InvalidCall},
      {"a zero byte in the first text",
       [](LibraryImage& i) { i.FirstText = std::string("Flig\0t Simulator", 16); }, ErrorCode::InvalidCall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryImage image = SampleImage();
    c.change(image);
    EXPECT_EQ(testing::FailureCodeOf([&] { LayOutSceneryLibrary(image); }), c.code);
    // Length and offsets are still the zeros the sample began with, so a refused image does not
    // look as if it had been laid out.
    EXPECT_EQ(image.FileLength, 0);
    EXPECT_EQ(image.SectionOffsets, (std::array<int32_t, 6>{}));
  }
}

// The counts decide what is written, not the sizes of the containers, which still hold the
// sample's elements. Reading the result back shows what went into the file.
TEST(LibraryWriter, IgnoresElementsPastTheCounts) {
  LibraryImage image = SampleImage();
  image.EntryCount = 0;
  image.TextCount = 1;
  image.ItemCount = 0;
  image.WordCount = 2;
  LibraryImage back = ParseSceneryLibrary(LayOutSceneryLibrary(image));
  EXPECT_EQ(back.EntryCount, 0);
  EXPECT_EQ(back.Entries.size(), 0u);
  ASSERT_EQ(back.TextCount, 1);
  EXPECT_EQ(back.Texts[0], "");
  EXPECT_EQ(back.WordCount, 2);
  EXPECT_EQ(back.Words[1], 32767);
  EXPECT_EQ(back.ItemCount, 0);
}

}  // namespace
}  // namespace mirel
