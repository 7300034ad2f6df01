#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/Languages.h"
#include "i18n/MessageNumbers.h"

#include <memory>

namespace mirel {
namespace {

// A registry value "Language" of "9" must give a clear failure, not a read
// outside the table.
TEST(MessageTable, LookupOutsideTheTableFails) {
  Languages languages;
  languages.Messages.Set(6, 3, "Scenery Mirel");
  const struct {
    int number;
    int16_t language;
  } cases[] = {{6, 9}, {6, -1}, {6, 7}, {101, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << " / " << c.language);
    languages.CurrentLanguage = c.language;
    const testing::RaisedFailure failure = testing::FailureOf([&] { languages.Message(c.number); });
    EXPECT_EQ(failure.code, ErrorCode::SubscriptOutOfRange);
  }
  languages.CurrentLanguage = 3;
  EXPECT_EQ(languages.Message(6), "Scenery Mirel");
  EXPECT_EQ(languages.Message(100), "");
}

TEST(LanguageOfRecord, ReadsTheNumberAsTheLanguageFilesDoAndFallsBackToTheFirstPresent) {
  // On the heap, so that a look one flag past the table is reported.
  const auto present = std::make_unique<LanguageFlags>();
  const struct {
    const char* recorded;
    const char* presentFlags;  // '1' for each language whose file was found
    int16_t language;
  } cases[] = {
      {"2", "1111111", 2},     {"6", "1111111", 6},  {"7", "1111111", 0},   {"7", "0001111", 3},
      {"6.4", "1111111", 6},   {"6.5", "1111111", 6}, {"6.6", "0111111", 1}, {"2.6", "1111111", 3},
      {"2.5", "1111111", 2},   {"3.5", "1111111", 4}, {"0.5", "0111111", 1}, {"-0.4", "0111111", 1},
      {"-1", "0111111", 1},    {"1.6", "1011111", 2}, {"", "0010000", 2},    {"3", "0000000", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("Language \"") + c.recorded + "\" with files " + c.presentFlags);
    for (size_t i = 0; i < present->size(); ++i) (*present)[i] = c.presentFlags[i] == '1';
    EXPECT_EQ(LanguageOfRecord(c.recorded, *present), c.language);
  }
}


// The launcher's first 32 messages have no fall-back, as they never had:
// a language file without one shows it empty. Every later one falls back
// to its English text, and a language's own text wins over it.
TEST(MessageTable, AddedMessagesFallBackToTheirBuiltInText) {
  Languages languages;
  languages.CurrentLanguage = 3;
  EXPECT_EQ(languages.Message(msg::Uninstalled), "");
  for (int number : NumbersWithBuiltInText()) {
    SCOPED_TRACE(number);
    ASSERT_GE(number, msg::kFirstAdded);
    EXPECT_EQ(languages.Message(number), BuiltInText(number));
    EXPECT_NE(languages.Message(number), "");
    languages.Messages.Set(number, 3, "Eigener Text");
    EXPECT_EQ(languages.Message(number), "Eigener Text");
  }
  EXPECT_STREQ(BuiltInText(msg::Uninstalled), "");
}

TEST(MessageTable, BuiltInTextsAreInAscendingOrderOnce) {
  const std::vector<int> numbers = NumbersWithBuiltInText();
  for (size_t i = 1; i < numbers.size(); ++i) EXPECT_LT(numbers[i - 1], numbers[i]);
  for (int number : numbers) EXPECT_LE(number, kMessageCount - 1);
}

TEST(MessageText, FillInPutsEachArgumentWhereItsNumberStands) {
  const struct {
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
  } cases[] = {
      {"%1 is held by %2.", {"world.vis", "FS6"}, "world.vis is held by FS6."},
      {"%2 hält %1 offen.", {"world.vis", "FS6"}, "FS6 hält world.vis offen."},
      {"100% done", {"x"}, "100% done"},
      {"%3 stays", {"a", "b"}, "%3 stays"},
      {"ends in %", {"a"}, "ends in %"},
      {"%1%1", {"ab"}, "abab"},
      // An argument is never read again for numbers: a path with "%2" in
      // it stays as it is.
      {"%1 and %2", {"C:\%2", "x"}, "C:\%2 and x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FillIn(c.text, c.arguments), c.filled);
  }
}

}  // namespace
}  // namespace mirel
