/*
 * Feeds small language texts to ReadLanguageText, SplitLanguageLines and ReadLanguageLine and
 * checks what lands in a Languages object. Content is split at carriage returns; on each line a
 * leading number selects the message to store, and the word LanguageName, in any letter case, sets
 * the display name. testing::FailureOf turns a failure into a code and a detail text, with code 0
 * for none. What was stored before a failure stays, so failing cases have their messages and name
 * checked too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/Failure.h"
#include "FailureCode.h"
#include "i18n/LanguageText.h"

namespace mirel {
namespace {

// The language all line cases are read into; the slots of the others must stay empty.
constexpr int kItalian = 1;

struct LineCase {
  const char* title;
  std::string content;
  std::map<int, std::string> messages;  // every other number must stay empty
  // Empty when no line names the language.
  std::string name;
  int failureCode;      // 0: the file reads through
  int failingLine;      // counted from 1, when failureCode is set
};

// Number and text are found separately. The number skips blanks, tabs and line feeds and is
// rounded half to even; the text starts after the first blank of the line. So in " 12 word" that
// first blank is the leading one: the number is 12 and the text "12 word". In "12 3 word" the
// number is 123, which is out of range because 100 is the last message. A line without any blank
// fails with InvalidCall once its number is in range and not 0.
const LineCase kLineCases[] = {
    {"text keeps its inner blank, loses the outer ones", "12   two words  ", {{12, "two words"}}, "", 0, 0},
    {"a leading blank puts the number into the text", " 12 word", {{12, "12 word"}}, "", 0, 0},
    {"blanks inside the number join its digits", "12 3 word", {}, "", ErrorCode::SubscriptOutOfRange, 1},
    {"tabs inside the number join its digits", "1\t2 word", {{12, "word"}}, "", 0, 0},
    {"7.5 rounds up to 8", "7.5 text", {{8, "text"}}, "", 0, 0},
    {"2.5 rounds down to the even 2", "2.5 text", {{2, "text"}}, "", 0, 0},
    {"0.5 rounds to 0: no message", "0.5 text", {}, "", 0, 0},
    {"100.5 rounds to the even 100", "100.5 text", {{100, "text"}}, "", 0, 0},
    {"hexadecimal prefix", "&H0C text", {{12, "text"}}, "", 0, 0},
    {"hexadecimal prefix in lower case", "&h1f text", {{31, "text"}}, "", 0, 0},
    {"octal prefix", "&O14 text", {{12, "text"}}, "", 0, 0},
    {"an ampersand without a prefix reads nothing", "&12 text", {}, "", 0, 0},
    {"exponent", "1.5E1 text", {{15, "text"}}, "", 0, 0},
    {"exponent after blanks", "10 E5 text", {}, "", ErrorCode::SubscriptOutOfRange, 1},
    {"an E with no digit after it is text", "10 Exit", {{10, "Exit"}}, "", 0, 0},
    {"plus sign", "+12 text", {{12, "text"}}, "", 0, 0},
    {"a negative number is out of range", "-3 text", {}, "", ErrorCode::SubscriptOutOfRange, 1},
    {"101 is out of range", "101 text", {}, "", ErrorCode::SubscriptOutOfRange, 1},
    {"a huge number is out of range", "1E300 text", {}, "", ErrorCode::SubscriptOutOfRange, 1},
    {"a number beyond a double overflows", "1E400 text", {}, "", ErrorCode::Overflow, 1},
    {"a large hexadecimal number is out of range", "&HFFFFFFFF text", {}, "", ErrorCode::SubscriptOutOfRange, 1},
    {"a line of only a number has no blank", "12", {}, "", ErrorCode::InvalidCall, 1},
    {"a number with a tab but no blank has no blank", "12\ttext", {}, "", ErrorCode::InvalidCall, 1},
    {"comments, empty lines and number 0 are ignored", "; comment\r\n\r\n0 zero\r\nText 5", {}, "", 0, 0},
    {"the later line wins", "5 first\r\n5 second", {{5, "second"}}, "", 0, 0},
    {"tabs at the ends stay", "5 \tword\t ", {{5, "\tword\t"}}, "", 0, 0},
    {"a blank-only text is empty", "5    ", {{5, ""}}, "", 0, 0},
    {"name line with blanks around the equals sign", "LanguageName = Italiano", {}, "Italiano", 0, 0},
    {"name line in capitals without blanks", "LANGUAGENAME=Italiano", {}, "Italiano", 0, 0},
    {"name line without an equals sign is the whole line", "  languagename Italiano ", {}, "languagename Italiano", 0, 0},
    {"the name is what follows the first equals sign", "LanguageName = a = b", {}, "a = b", 0, 0},
    {"the later name line wins", "LanguageName = One\r\nLanguageName = Two", {}, "Two", 0, 0},
    {"a name line can also be a message line", "5 LanguageName = Italiano", {{5, "LanguageName = Italiano"}}, "Italiano", 0, 0},
    {"a name on a failing line is kept", "12LanguageName=Italiano", {}, "Italiano", ErrorCode::InvalidCall, 1},
    {"a failure keeps the lines before it", "1 one\r\n200 bad\r\n3 three", {{1, "one"}}, "", ErrorCode::SubscriptOutOfRange, 2},
    {"lines end at CR LF and at a lone CR", "1 one\r2 two\r\n3 three\r", {{1, "one"}, {2, "two"}, {3, "three"}}, "", 0, 0},
    {"a lone LF stays in the line", "1 one\n2 two", {{1, "one\n2 two"}}, "", 0, 0},
    {"a lone LF inside the number is skipped", "1\n2 two", {{12, "two"}}, "", 0, 0},
};

TEST(LanguageText, LineCases) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.title);
    // New for each row, so that a message left by an earlier row cannot satisfy a later one.
    Languages languages;
    const testing::RaisedFailure failure =
        testing::FailureOf([&] { ReadLanguageText(c.content, kItalian, languages); });
    EXPECT_EQ(failure.code, c.failureCode) << failure.detail;
    if (c.failureCode != 0) {
      EXPECT_EQ(failure.detail.rfind("line " + std::to_string(c.failingLine) + ":", 0), 0u) << failure.detail;
    }
    EXPECT_EQ(languages.LanguageNames[kItalian], c.name);
    // Looks at each number, not just the expected ones, so a text stored under a wrong number is
    // caught as well.
    for (int number = 0; number < kMessageCount; ++number) {
      auto expected = c.messages.find(number);
      EXPECT_EQ(languages.Messages.Text(number, kItalian),
                expected == c.messages.end() ? std::string() : expected->second)
          << "message " << number;
    }
    // Message 12 serves as the sample for the other languages because several rows store it.
    for (int other = 0; other < kLanguageCount; ++other) {
      if (other == kItalian) continue;
      EXPECT_EQ(languages.LanguageNames[other], "");
      EXPECT_EQ(languages.Messages.Text(12, other), "");
    }
  }
}

// A carriage return ends a line and takes one line feed directly after it along; any other line
// feed is ordinary text. So "a\r\r\nb" has an empty line in the middle, and "a\n\rb" keeps the
// feed in its first line. A line end at the very end opens no further line: "a\r\n" is one line,
// not two.
TEST(LanguageText, SplitsAtCarriageReturns) {
  const struct {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r\nc", {"a", "b", "c"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\nb\n", {"a\nb\n"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a\n", "b"}},
  };
  for (const auto& c : cases) {
    // Printed with escapes, since raw line ends would break up the trace.
    SCOPED_TRACE(::testing::PrintToString(c.content));
    EXPECT_EQ(SplitLanguageLines(c.content), c.lines);
  }
}

// Valid indexes run from 0 to kLanguageCount - 1, so the count itself is the first one outside.
// The line "5 text" is good in itself, which leaves the index as the only cause of the failure.
TEST(LanguageText, LanguageIndexOutsideTheTableFails) {
  Languages languages;
  for (int index : {-1, kLanguageCount, 9}) {
    SCOPED_TRACE(index);
    const testing::RaisedFailure failure = testing::FailureOf([&] { ReadLanguageLine("5 text", index, languages); });
    EXPECT_EQ(failure.code, ErrorCode::SubscriptOutOfRange);
  }
}

}  // namespace
}  // namespace mirel
