/*
 * Pins down the byte format that the cursor functions read and write: words of two bytes with the
 * low one first, unsigned bytes, and texts closed by a zero byte. The tests fill a LibraryCursor
 * with bytes or start from an empty one, pass values through the Read and Write functions, and
 * check the value, the position or the bytes. Failures are caught with FailureOf or FailureCodeOf
 * and compared by code, and a refused write must leave an empty cursor empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/Failure.h"
#include "FailureCode.h"
#include "library/LibraryCursor.h"

namespace mirel {
namespace {

struct WordCase {
  std::string bytes;
  int32_t value;
};

// Each string is given its length because the bytes hold zeros, at which a string made from the
// bare literal would stop. The pair 0x34 0x12 reads as 0x34 + 0x12 * 256 = 0x1234. From 32768 on,
// a signed 16-bit reading would come out negative.
const WordCase kWords[] = {
    {std::string("\x00\x00", 2), 0},   {std::string("\x01\x00", 2), 1},
    {std::string("\x34\x12", 2), 0x1234}, {std::string("\xFF\x7F", 2), 32767},
    {std::string("\x00\x80", 2), 32768}, {std::string("\xFF\xFF", 2), 65535},
};

TEST(LibraryCursor, WordsAreTwoBytesLittleEndianUnsigned) {
  for (const WordCase& c : kWords) {
    SCOPED_TRACE(c.value);
    LibraryCursor reader(c.bytes);
    EXPECT_EQ(ReadLibWord(reader), c.value);
    EXPECT_EQ(reader.Position(), 2u);

    LibraryCursor writer;
    WriteLibWord(writer, c.value);
    EXPECT_EQ(writer.Bytes(), c.bytes);
  }
}

TEST(LibraryCursor, BytesReadAndWriteTheirFullRange) {
  LibraryCursor reader(std::string("\x00\x7F\x80\xFF", 4));
  // Read through a signed char, 0x80 and 0xFF would come back as -128 and -1.
  for (int expected : {0, 127, 128, 255}) EXPECT_EQ(ReadLibByte(reader), expected);

  LibraryCursor writer;
  for (int value : {0, 127, 128, 255}) WriteLibByte(writer, value);
  EXPECT_EQ(writer.Bytes(), std::string("\x00\x7F\x80\xFF", 4));
}

TEST(LibraryCursor, TextsEndAtTheirZeroByteAndKeepHighCharacters) {
  // The first three texts take 3 + 1 + 4 = 8 bytes with their zero bytes, so the position ends at
  // 8 and the z stays unread.
  LibraryCursor reader(std::string("ab\0\0\xE9t\xFF\0z", 9));
  EXPECT_EQ(ReadLibText(reader), "ab");
  EXPECT_EQ(ReadLibText(reader), "");
  EXPECT_EQ(ReadLibText(reader), "\xE9t\xFF");
  EXPECT_EQ(reader.Position(), 8u);

  LibraryCursor writer;
  WriteLibText(writer, "\xE9t\xFF");
  WriteLibText(writer, "");
  EXPECT_EQ(writer.Bytes(), std::string("\xE9t\xFF\0\0", 5));
}

// The zero byte is looked for four bytes at a time: every length, at every
// start within a word, with bytes whose high bit is set or that are 1 (the
// ones a word-wide test can mistake for zeros) before and after the end.
TEST(LibraryCursor, TextsEndAtTheirOwnZeroByteWhateverTheirLengthAndPlace) {
  const std::string neighbours[] = {std::string("\x80", 1), std::string("\x01", 1), std::string("\xFF", 1), "a"};
  for (size_t lead = 0; lead < 4; ++lead) {
    // Lengths up to 12 span three whole words of four bytes, so a text can end in its first word
    // or several words later.
    for (size_t length = 0; length < 13; ++length) {
      for (const std::string& fill : neighbours) {
        SCOPED_TRACE("lead " + std::to_string(lead) + ", length " + std::to_string(length) + ", fill " +
                     std::to_string(static_cast<unsigned char>(fill[0])));
        std::string text;
        // Even places hold 0x81 and odd ones the fill: length 3 with fill 0x01 gives 81 01 81.
        for (size_t i = 0; i < length; ++i) text += i % 2 ? fill : std::string("\x81", 1);
        std::string bytes = std::string(lead, 'x') + text + std::string(1, '\0') + fill + fill + fill;
        LibraryCursor reader(bytes);
        reader.Seek(lead);
        EXPECT_EQ(ReadLibText(reader), text);
        // The one more is the zero byte, which is read but not returned: lead 2 and length 5 end
        // at 8.
        EXPECT_EQ(reader.Position(), lead + length + 1);

        // The same text without its zero byte runs to the end of the file.
        LibraryCursor unended(std::string(lead, 'x') + text);
        // With length 0 this seeks exactly to the end. It stands outside FailureOf, so such a Seek
        // has to succeed and only the read may fail.
        unended.Seek(lead);
        const testing::RaisedFailure failure = testing::FailureOf([&] { ReadLibText(unended); });
        EXPECT_EQ(failure.code, ErrorCode::InputPastEndOfFile);

        // A zero byte at any place inside a text to write is refused.
        for (size_t zeroAt = 0; zeroAt < length; ++zeroAt) {
          std::string withZero = text;
          withZero[zeroAt] = '\0';
          LibraryCursor writer;
          EXPECT_EQ(testing::FailureCodeOf([&] { WriteLibText(writer, withZero); }), ErrorCode::InvalidCall)
              << "the zero at " << zeroAt;
          // The whole text has to be checked before the first byte is written; otherwise the part
          // ahead of the zero would be left in the cursor.
          EXPECT_EQ(writer.Bytes(), "");
        }
      }
    }
  }
}

TEST(LibraryCursor, ReadingPastTheEndIsInputPastEndOfFile) {
  // The word case leaves one of its two bytes unread, so a read that only asks whether the cursor
  // is at its end would miss it. The seek goes to 3 in two bytes, one past the last position
  // allowed.
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(LibraryCursor&)> read;
  } cases[] = {
      {"byte at the end", "", [](LibraryCursor& c) { ReadLibByte(c); }},
      {"word with one byte left", "\x01", [](LibraryCursor& c) { ReadLibWord(c); }},
      {"text without its zero byte", "abc", [](LibraryCursor& c) { ReadLibText(c); }},
      {"text at the end", "", [](LibraryCursor& c) { ReadLibText(c); }},
      {"seek beyond the end", "ab", [](LibraryCursor& c) { c.Seek(3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryCursor cursor(c.bytes);
    const testing::RaisedFailure failure = testing::FailureOf([&] { c.read(cursor); });
    EXPECT_EQ(failure.code, ErrorCode::InputPastEndOfFile);
  }
}

TEST(LibraryCursor, ValuesThatDoNotFitAreRefusedAndNothingIsWritten) {
  // The numbers lie one step outside the ranges 0 to 255 and 0 to 65535. They are refused as
  // Overflow, not cut down to their low bits, while a zero inside a text is an InvalidCall.
  const struct {
    const char* name;
    std::function<void(LibraryCursor&)> write;
    int code;
  } cases[] = {
      {"byte 256", [](LibraryCursor& c) { WriteLibByte(c, 256); }, ErrorCode::Overflow},
      {"byte -1", [](LibraryCursor& c) { WriteLibByte(c, -1); }, ErrorCode::Overflow},
      {"word 65536", [](LibraryCursor& c) { WriteLibWord(c, 65536); }, ErrorCode::Overflow},
      {"word -1", [](LibraryCursor& c) { WriteLibWord(c, -1); }, ErrorCode::Overflow},
      {"text with a zero byte", [](LibraryCursor& c) { WriteLibText(c, std::string("a\0b", 3)); },
       ErrorCode::InvalidCall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryCursor cursor;
    const testing::RaisedFailure failure = testing::FailureOf([&] { c.write(cursor); });
    EXPECT_EQ(failure.code, c.code);
    EXPECT_EQ(cursor.Bytes(), "");
  }
}

TEST(LibraryCursor, WritingAfterSeekingBackOverwrites) {
  LibraryCursor cursor;
  WriteLibText(cursor, "abcd");
  cursor.Seek(1);
  // The low byte 0x58 is X and the high byte 0x59 is Y, so "bc" becomes "XY" while "d" and the
  // zero byte stay.
  WriteLibWord(cursor, 0x5958);
  EXPECT_EQ(cursor.Bytes(), std::string("aXYd\0", 5));
  EXPECT_EQ(cursor.Position(), 3u);
  WriteLibText(cursor, "ZZZ");  // over "d", the zero byte, and on past the end
  // Four bytes written from offset 3 end at 7, so the five bytes grow by two.
  EXPECT_EQ(cursor.Bytes(), std::string("aXYZZZ\0", 7));
}

}  // namespace
}  // namespace mirel
