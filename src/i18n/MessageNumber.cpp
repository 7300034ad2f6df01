#include "i18n/MessageNumber.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "common/Failure.h"

namespace mirel {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class NumberCursor {
 public:
  explicit NumberCursor(const std::string& text) : text_(text) {}

  // The next character that is not skipped, or '\0' at the end.
  char Peek() {
    while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Advance() { ++pos_; }
  size_t Position() const { return pos_; }
  void Rewind(size_t pos) { pos_ = pos; }

 private:
  const std::string& text_;
  size_t pos_ = 0;
};

int DigitValue(char c, int base) {
  int value = -1;
  if (IsDigit(c)) {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

// A prefixed number: a double holds every value that could ever be in range
// exactly; anything longer only has to stay large, and a run of digits long
// enough to exceed a double is the same overflow as a huge decimal.
double ReadPrefixed(NumberCursor& cursor, int base) {
  double value = 0.0;
  for (int digit; (digit = DigitValue(cursor.Peek(), base)) >= 0; cursor.Advance()) {
    value = value * base + digit;
  }
  if (value > std::numeric_limits<double>::max()) {
    throw Failure(ErrorCode::Overflow, "number at the start of the line");
  }
  return value;
}

// Whether a number that a double cannot hold is too large rather than too
// small: the count of its whole-number digits, or minus the count of the
// zeros that open its fraction, plus its exponent. Counts are clamped, so
// that a line of a million digits cannot overflow the sum either.
bool IsTooLarge(const std::string& mantissa, int64_t exponent) {
  constexpr int64_t kClamp = 1000000000;
  int64_t integerDigits = 0;
  int64_t fractionZeros = 0;
  bool seenPoint = false;
  bool seenNonZero = false;
  for (char c : mantissa) {
    if (c == '.') {
      seenPoint = true;
    } else if (!seenNonZero && c == '0') {
      if (seenPoint && fractionZeros < kClamp) ++fractionZeros;
    } else {
      seenNonZero = true;
      if (seenPoint) break;
      if (integerDigits < kClamp) ++integerDigits;
    }
  }
  int64_t order = integerDigits > 0 ? integerDigits : -fractionZeros;
  return order + exponent > 0;
}

double ReadDecimal(NumberCursor& cursor) {
  // The number without its skipped characters, for the conversion.
  std::string number;
  char c = cursor.Peek();
  if (c == '+' || c == '-') {
    if (c == '-') number += '-';
    cursor.Advance();
  }
  std::string mantissa;
  for (; IsDigit(cursor.Peek()); cursor.Advance()) mantissa += cursor.Peek();
  if (cursor.Peek() == '.') {
    cursor.Advance();
    mantissa += '.';
    for (; IsDigit(cursor.Peek()); cursor.Advance()) mantissa += cursor.Peek();
  }
  if (mantissa.find_first_of("0123456789") == std::string::npos) return 0.0;
  number += mantissa;

  // An E that no digit follows is not an exponent: "10 Exit" is 10.
  int64_t exponent = 0;
  size_t beforeExponent = cursor.Position();
  c = cursor.Peek();
  if (c == 'E' || c == 'e') {
    cursor.Advance();
    std::string exponentText = "e";
    char sign = cursor.Peek();
    if (sign == '+' || sign == '-') {
      if (sign == '-') exponentText += '-';
      cursor.Advance();
    }
    if (IsDigit(cursor.Peek())) {
      int64_t magnitude = 0;
      for (; IsDigit(cursor.Peek()); cursor.Advance()) {
        exponentText += cursor.Peek();
        if (magnitude < 1000000000) magnitude = magnitude * 10 + (cursor.Peek() - '0');
      }
      exponent = sign == '-' ? -magnitude : magnitude;
      number += exponentText;
    } else {
      cursor.Rewind(beforeExponent);
    }
  }

  double value = 0.0;
  const char* first = number.data();
  const char* last = number.data() + number.size();
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (IsTooLarge(mantissa, exponent)) {
      throw Failure(ErrorCode::Overflow, "number at the start of the line");
    }
    return 0.0;  // too small to tell from zero
  }
  if (error != std::errc() || end != last) {
    // Cannot happen for the text built above; a failure rather than a guess.
    throw Failure(ErrorCode::TypeMismatch, "number at the start of the line");
  }
  return value;
}

}  // namespace

double ReadLeadingNumber(const std::string& line) {
  NumberCursor cursor(line);
  if (cursor.Peek() == '&') {
    cursor.Advance();
    char prefix = cursor.Peek();
    if (prefix == 'H' || prefix == 'h') {
      cursor.Advance();
      return ReadPrefixed(cursor, 16);
    }
    if (prefix == 'O' || prefix == 'o') {
      cursor.Advance();
      return ReadPrefixed(cursor, 8);
    }
    return 0.0;
  }
  return ReadDecimal(cursor);
}

}  // namespace mirel
