/*
 * Checks how ReadLeadingNumber turns the start of a text into a double. It takes the longest
 * beginning that forms a number, skips blanks, tabs and line feeds within it, ignores what follows
 * and gives 0 when there is no number. Decimal, &H and &O forms are covered, then the limits of a
 * double: too large is an Overflow failure, too small is 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Failure.h"
#include "FailureCode.h"
#include "i18n/MessageNumber.h"

namespace mirel {
namespace {

// A part that stays incomplete is left out and is no failure: "1E+" is 1, and "&O78" stops before
// the 8 and gives 7. A sign does not combine with a prefix, so "-&H10" is 0.
TEST(MessageNumber, ReadsTheNumberAtTheStart) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"", 0},
      {"text", 0},
      {"; 12", 0},
      {"12 text", 12},
      {"  1 2 3x", 123},
      {"\t\n 7", 7},
      {"7.5", 7.5},
      {"7 . 5", 7.5},
      {".25", 0.25},
      {"5.", 5},
      {"5..5", 5},
      {"+4", 4},
      {"-4", -4},
      {"- 4", -4},
      {"--4", 0},
      {"+", 0},
      {"4-5", 4},
      {"1E2", 100},
      {"1e2", 100},
      {"1 E 2", 100},
      {"25E-1", 2.5},
      {"1E+2", 100},
      {"1E", 1},
      {"1E+", 1},
      {"1Ex", 1},
      {"E5", 0},
      {"1E-400", 0},
      {"&H", 0},
      {"&HG", 0},
      {"&HFF", 255},
      {"&H f f", 255},
      {"&hFfz", 255},
      {"&O17", 15},
      {"&o 1 7", 15},
      {"&O8", 0},
      {"&O78", 7},
      {"& H10", 16},
      {"-&H10", 0},
      {"&HFFFFFFFF", 4294967295.0},
      {"1D2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Exact comparison works because the expected values are whole numbers or binary fractions
    // such as 0.25.
    EXPECT_EQ(ReadLeadingNumber(c.text), c.value);
  }
}

TEST(MessageNumber, NumbersBeyondADoubleOverflow) {
  // The value as a whole decides, not its digits or exponent alone: 400 nines with E-50 still come
  // to about 1E350.
  const std::string tooLarge[] = {
      "1E400",
      "1E99999999999999999999",
      std::string(400, '9'),
      std::string(400, '9') + ".5E-50",
      "0.000000000000000000000000000000000000000000000000001E400",
      "&H" + std::string(300, 'F'),
      "&O" + std::string(400, '7'),
  };
  for (const std::string& text : tooLarge) {
    SCOPED_TRACE(text.substr(0, 30));
    const testing::RaisedFailure failure = testing::FailureOf([&] { ReadLeadingNumber(text); });
    EXPECT_EQ(failure.code, ErrorCode::Overflow);
  }
}

TEST(MessageNumber, TinyNumbersReadAsZero) {
  EXPECT_EQ(ReadLeadingNumber("1E-99999999999999999999"), 0.0);
  EXPECT_EQ(ReadLeadingNumber("0." + std::string(400, '0') + "1E50"), 0.0);
  // Large digits with a larger negative exponent are small, not large.
  EXPECT_EQ(ReadLeadingNumber(std::string(400, '9') + "E-800"), 0.0);
  // 400 ones times 1E-400 is 0.111..., so digits and exponent must be combined before either is
  // judged too large or too small.
  EXPECT_DOUBLE_EQ(ReadLeadingNumber(std::string(400, '1') + "E-400"), 1.0 / 9.0);
}

}  // namespace
}  // namespace mirel
