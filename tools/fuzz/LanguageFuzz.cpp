// Any bytes as the content of a language file, read into one language's
// column of a table whose every text and name starts as a sentinel. The
// target reads the content its own, deliberately plain way and requires the
// same result:
//  - lines end at a CR, a CR LF counting once; a lone LF stays in its line;
//  - each line's leading number, read by the small reader below, is what
//    the program's number reader gives, rounded half to even;
//  - lines are applied in order until the first failing one: a name line
//    names the language with the text after its first "=" (the whole line
//    without one), blanks trimmed; a number 1..100 sets that message to the
//    text from the line's first blank on, blanks trimmed; a later line wins;
//  - a number outside 1..100 fails with "Subscript out of range" (one too
//    large for a double with "Overflow"), a message line without a blank
//    with "Invalid procedure call"; the failure names its line, sets
//    nothing of its own and keeps what earlier lines gave; a name on the
//    failing line is kept;
//  - nothing outside the language's column and name changes, message 0
//    never; no other failure and no other exception leaves the reader.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "common/Failure.h"
#include "i18n/LanguageText.h"
#include "i18n/Languages.h"
#include "i18n/MessageNumber.h"

namespace {

using mirel::fuzz::Require;

// The outcome of a line's number: 0 (no message), a message number 1..100,
// or one of these two failures.
constexpr int kOutOfRange = -1;
constexpr int kTooLarge = -2;

// What the small reader allows. It knows the exact decimal value, but the
// program goes through a double; where the two could round differently
// (within 1e-13 of a half, or next to the largest double) both are allowed
// and the program's pick is followed.
struct Verdict {
  int first;
  int second;
  bool Allows(int outcome) const { return outcome == first || outcome == second; }
};

Verdict Exactly(int outcome) { return {outcome, outcome}; }

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The digit's value in base 8 or 16, or -1.
int DigitIn(int c, int base) {
  static const std::string kDigits = "0123456789abcdef";
  if (c >= 'A' && c <= 'F') c += 'a' - 'A';
  size_t value = c < 0 ? std::string::npos : kDigits.find(static_cast<char>(c));
  return value < static_cast<size_t>(base) ? static_cast<int>(value) : -1;
}

// The line with blanks, tabs and line feeds taken out: they are skipped
// wherever they stand, so the number can be read from what is left.
class Squeezed {
 public:
  explicit Squeezed(const std::string& line) {
    for (char c : line) {
      if (c != ' ' && c != '\t' && c != '\n') kept_ += c;
    }
  }
  int Peek() const { return at_ < kept_.size() ? static_cast<unsigned char>(kept_[at_]) : -1; }
  void Next() { ++at_; }

 private:
  std::string kept_;
  size_t at_ = 0;
};

int Signed(bool negative, int magnitude) {
  if (magnitude == 0) return 0;
  return negative || magnitude > 100 ? kOutOfRange : magnitude;
}

Verdict ReadDecimal(Squeezed& s) {
  bool negative = false;
  if (s.Peek() == '+' || s.Peek() == '-') {
    negative = s.Peek() == '-';
    s.Next();
  }
  std::string whole;
  std::string fraction;
  for (; IsDigit(s.Peek()); s.Next()) whole += static_cast<char>(s.Peek());
  if (s.Peek() == '.') {
    s.Next();
    for (; IsDigit(s.Peek()); s.Next()) fraction += static_cast<char>(s.Peek());
  }
  if (whole.empty() && fraction.empty()) return Exactly(0);

  // Nothing is read after the number, so an E without digits can simply be
  // left. The exponent is clamped far beyond any that could matter.
  int64_t exponent = 0;
  if (s.Peek() == 'E' || s.Peek() == 'e') {
    s.Next();
    int64_t sign = 1;
    if (s.Peek() == '+' || s.Peek() == '-') {
      sign = s.Peek() == '-' ? -1 : 1;
      s.Next();
    }
    if (IsDigit(s.Peek())) {
      for (; IsDigit(s.Peek()); s.Next()) {
        if (exponent < 1000000000000) exponent = exponent * 10 + (s.Peek() - '0');
      }
      exponent *= sign;
    }
  }

  // The value is 0.digits times ten to the power point.
  std::string digits = whole + fraction;
  int64_t point = static_cast<int64_t>(whole.size()) + exponent;
  size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return Exactly(0);
  digits.erase(0, lead);
  point -= static_cast<int64_t>(lead);
  digits.erase(digits.find_last_not_of('0') + 1);

  if (point > 309) return Exactly(kTooLarge);
  if (point == 309) return {kOutOfRange, kTooLarge};  // around 1.8E308
  if (point >= 4) return Exactly(kOutOfRange);       // 1000 or more
  if (point < 0) return Exactly(0);                  // below 0.1

  std::string integer = digits.substr(0, static_cast<size_t>(point));
  integer.resize(static_cast<size_t>(point), '0');
  std::string rest = digits.size() > static_cast<size_t>(point) ? digits.substr(static_cast<size_t>(point)) : std::string();
  int down = integer.empty() ? 0 : std::stoi(integer);
  int up = down + 1;
  if (rest.empty()) return Exactly(Signed(negative, down));
  // rest has no trailing zero: "5" is the half itself, any longer rest
  // that starts with 5 lies above it.
  bool nearHalf = rest.compare(0, 13, "5000000000000") == 0 || rest.compare(0, 13, "4999999999999") == 0;
  if (nearHalf) return {Signed(negative, down), Signed(negative, up)};
  if (rest == "5") return Exactly(Signed(negative, down % 2 == 0 ? down : up));
  return Exactly(Signed(negative, rest[0] >= '5' ? up : down));
}

// &H and &O numbers are whole; a double holds every one below 2^1023 and
// none from 2^1024 on.
Verdict ReadPrefixed(Squeezed& s, int base) {
  std::string digits;
  for (; DigitIn(s.Peek(), base) >= 0; s.Next()) digits += static_cast<char>(s.Peek());
  size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return Exactly(0);
  digits.erase(0, lead);
  if (digits.size() <= 4) {
    int value = 0;
    for (char c : digits) value = value * base + DigitIn(static_cast<unsigned char>(c), base);
    return Exactly(Signed(false, value));
  }
  int64_t bits = base == 16 ? 4 : 3;
  int64_t n = static_cast<int64_t>(digits.size());
  if (n * bits <= 1023) return Exactly(kOutOfRange);
  if ((n - 1) * bits >= 1024) return Exactly(kTooLarge);
  return {kOutOfRange, kTooLarge};
}

Verdict ReadNumber(const std::string& line) {
  Squeezed s(line);
  if (s.Peek() != '&') return ReadDecimal(s);
  s.Next();
  if (s.Peek() == 'H' || s.Peek() == 'h') {
    s.Next();
    return ReadPrefixed(s, 16);
  }
  if (s.Peek() == 'O' || s.Peek() == 'o') {
    s.Next();
    return ReadPrefixed(s, 8);
  }
  return Exactly(0);
}

// The program's number reader, with the rounding of the C library, which
// rounds halves to even in the default mode.
int ReaderOutcome(const std::string& line) {
  double value;
  try {
    value = mirel::ReadLeadingNumber(line);
  } catch (const mirel::Failure& failure) {
    Require(failure.Code() == mirel::ErrorCode::Overflow, "the number reader failed with a wrong code");
    return kTooLarge;
  }
  Require(std::isfinite(value), "the number reader gave no finite number");
  double rounded = std::nearbyint(value);
  if (rounded == 0.0) return 0;
  return rounded >= 1.0 && rounded <= 100.0 ? static_cast<int>(rounded) : kOutOfRange;
}

std::vector<std::string> SplitAtCarriageReturns(const std::string& content) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < content.size(); ++i) {
    if (content[i] != '\r') {
      line += content[i];
      continue;
    }
    lines.push_back(line);
    line.clear();
    if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string TrimBlanks(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

bool NamesLanguage(const std::string& line) {
  static const std::string kWord = "languagename";
  for (size_t start = 0; start + kWord.size() <= line.size(); ++start) {
    size_t i = 0;
    while (i < kWord.size()) {
      char c = line[start + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != kWord[i]) break;
      ++i;
    }
    if (i == kWord.size()) return true;
  }
  return false;
}

std::string Sentinel(int number, int language) {
  return "<" + std::to_string(number) + "/" + std::to_string(language) + ">";
}

void FillWithSentinels(mirel::Languages& languages) {
  for (int language = 0; language < mirel::kLanguageCount; ++language) {
    for (int number = 0; number < mirel::kMessageCount; ++number) {
      languages.Messages.Set(number, language, Sentinel(number, language));
    }
    languages.LanguageNames[language] = Sentinel(-1, language);
    languages.LanguagePresent[language] = language % 2 == 0;
  }
  languages.CurrentLanguage = 3;
}

struct Expected {
  std::string name;
  std::array<std::optional<std::string>, mirel::kMessageCount> messages{};
  int failureCode = 0;
  size_t failingLine = 0;  // from 1
};

Expected ApplyLines(const std::vector<std::string>& lines, const std::vector<int>& outcomes,
                    const std::string& name) {
  Expected expected;
  expected.name = name;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (NamesLanguage(line)) {
      size_t equals = line.find('=');
      expected.name = TrimBlanks(equals == std::string::npos ? line : line.substr(equals + 1));
    }
    int outcome = outcomes[i];
    if (outcome == 0) continue;
    size_t blank = line.find(' ');
    if (outcome == kTooLarge) {
      expected.failureCode = mirel::ErrorCode::Overflow;
    } else if (outcome == kOutOfRange) {
      expected.failureCode = mirel::ErrorCode::SubscriptOutOfRange;
    } else if (blank == std::string::npos) {
      expected.failureCode = mirel::ErrorCode::InvalidCall;
    } else {
      expected.messages[outcome] = TrimBlanks(line.substr(blank));
      continue;
    }
    expected.failingLine = i + 1;
    break;
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  // The length picks the column, so that every column gets read.
  const int language = static_cast<int>(size % mirel::kLanguageCount);

  const std::vector<std::string> lines = SplitAtCarriageReturns(content);
  Require(mirel::SplitLanguageLines(content) == lines, "the lines are split elsewhere");

  std::vector<int> outcomes;
  for (const std::string& line : lines) {
    int outcome = ReaderOutcome(line);
    Require(ReadNumber(line).Allows(outcome), "the number reader gives another number");
    outcomes.push_back(outcome);
  }

  mirel::Languages languages;
  FillWithSentinels(languages);
  const Expected expected = ApplyLines(lines, outcomes, languages.LanguageNames[language]);

  int code = 0;
  std::string detail;
  try {
    mirel::ReadLanguageText(content, language, languages);
  } catch (const mirel::Failure& failure) {
    code = failure.Code();
    detail = failure.Detail();
  }
  Require(code == expected.failureCode, "the read failed otherwise than expected");
  if (code != 0) {
    std::string where = "line " + std::to_string(expected.failingLine) + ":";
    Require(detail.compare(0, where.size(), where) == 0, "the failure names the wrong line");
  }

  for (int column = 0; column < mirel::kLanguageCount; ++column) {
    std::string name = column == language ? expected.name : Sentinel(-1, column);
    Require(languages.LanguageNames[column] == name, "a wrong language name");
    Require(languages.LanguagePresent[column] == (column % 2 == 0), "a presence flag changed");
    for (int number = 0; number < mirel::kMessageCount; ++number) {
      const std::optional<std::string>& set = expected.messages[number];
      std::string text = column == language && set ? *set : Sentinel(number, column);
      Require(languages.Messages.Text(number, column) == text, "a wrong message text");
    }
  }
  Require(languages.CurrentLanguage == 3, "the current language changed");
  return 0;
}
