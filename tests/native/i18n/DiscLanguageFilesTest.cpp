// The language files that go on the disc, read with the program's own
// reader, so that a line the reader takes differently from its writer fails
// here and not on a user's machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "common/Rounding.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/LanguageText.h"
#include "i18n/MessageNumber.h"

namespace mirel {
namespace {

const int kUsedMessages[] = {1,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19,
                             20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// The display names, in Windows-1252; octal escapes, since a hexadecimal
// one would run on into the letters after it.
const char* const kNames[kLanguageCount] = {"English", "Italiano",   "Fran\347ais",  "Deutsch",
                                            "Nederlands", "Espa\361ol", "Portugu\352s"};

std::string DiscFile(int language) {
  std::ifstream in(std::string(MIREL_DISC_DIR) + "/mrlaunch." + kLanguageCodes[language],
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class DiscLanguageFile : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    content = DiscFile(GetParam());
    ASSERT_FALSE(content.empty()) << "missing or empty";
  }
  std::string content;
};

TEST_P(DiscLanguageFile, GivesEveryUsedMessageAndTheName) {
  Languages languages;
  ASSERT_NO_THROW(ReadLanguageText(content, GetParam(), languages));
  EXPECT_EQ(languages.LanguageNames[GetParam()], kNames[GetParam()]);
  for (int number : kUsedMessages) {
    EXPECT_NE(languages.Messages.Text(number, GetParam()), "") << "message " << number;
  }
  // The built-in English is for discs made before a message existed; this
  // disc has every one in every language.
  for (int number : NumbersWithBuiltInText()) {
    EXPECT_NE(languages.Messages.Text(number, GetParam()), "") << "message " << number;
  }
}

// A translation that is the English text left in place shows English to
// a user who chose another language; only a text that is all names (or
// numbers) may be the same.
TEST_P(DiscLanguageFile, AddedMessagesAreInTheirOwnLanguage) {
  if (GetParam() == 0) return;
  Languages languages;
  ASSERT_NO_THROW(ReadLanguageText(content, GetParam(), languages));
  for (int number : NumbersWithBuiltInText()) {
    const std::string& text = languages.Messages.Text(number, GetParam());
    if (text.find(' ') == std::string::npos) continue;
    EXPECT_NE(text, BuiltInText(number)) << "message " << number << " is the English text";
  }
}

// What a text fills in ("%1", "%2") and its access key ("&") are the
// program's, not the translator's: a translation that drops a name, or adds
// one the program never gives, shows a box without its folder or with a
// stray "%2".
std::string Placeholders(const std::string& text) {
  std::string found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') found += "&";
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      found += text.substr(i, 2);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST_P(DiscLanguageFile, AddedMessagesFillInWhatTheEnglishFillsIn) {
  Languages languages;
  ASSERT_NO_THROW(ReadLanguageText(content, GetParam(), languages));
  for (int number : NumbersWithBuiltInText()) {
    EXPECT_EQ(Placeholders(languages.Messages.Text(number, GetParam())), Placeholders(BuiltInText(number)))
        << "message " << number;
  }
}

// The reader skips blanks inside a number, so a text that begins with
// something a number can continue with would silently change the number.
TEST_P(DiscLanguageFile, EveryNumberReadsAsWritten) {
  for (const std::string& line : SplitLanguageLines(content)) {
    if (line.empty() || line[0] < '0' || line[0] > '9') {
      EXPECT_EQ(ReadLeadingNumber(line), 0.0) << line;
      continue;
    }
    std::string written = line.substr(0, line.find(' '));
    ASSERT_EQ(written.find_first_not_of("0123456789"), std::string::npos) << line;
    EXPECT_EQ(RoundHalfEven(ReadLeadingNumber(line)), std::stod(written)) << line;
  }
}

// The install question puts the number 65 straight before message 16, and
// the reader trims plain blanks from both ends of a text: only a no-break
// space at its start keeps the number and the unit apart.
TEST_P(DiscLanguageFile, SizeUnitKeepsItsSpaceAfterTheNumber) {
  Languages languages;
  ASSERT_NO_THROW(ReadLanguageText(content, GetParam(), languages));
  const std::string unit = languages.Messages.Text(16, GetParam());
  ASSERT_GE(unit.size(), 2u);
  EXPECT_EQ(unit[0], '\xA0') << "65" << unit;
  EXPECT_NE(unit[1], ' ') << "65" << unit;
  EXPECT_NE(unit[1], '\xA0') << "65" << unit;
}

TEST_P(DiscLanguageFile, IsWindows1252WithCrLfLineEnds) {
  for (size_t i = 0; i < content.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(content[i]);
    SCOPED_TRACE(::testing::Message() << "byte " << i);
    if (c == '\r') {
      EXPECT_TRUE(i + 1 < content.size() && content[i + 1] == '\n');
    } else if (c == '\n') {
      EXPECT_TRUE(i > 0 && content[i - 1] == '\r');
    } else {
      EXPECT_GE(c, 0x20) << "control character";
      EXPECT_NE(c, 0x7F);
      EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
          << "undefined in Windows-1252: " << static_cast<int>(c);
    }
  }
  EXPECT_EQ(content.substr(content.size() - 2), "\r\n") << "last line without its end";
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, DiscLanguageFile, ::testing::Range(0, kLanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kLanguageCodes[info.param]);
                         });

}  // namespace
}  // namespace mirel
