/*
 * Cuts a language file's content into lines and applies them one by one to the language's column.
 * A line can give the name, a message, both or nothing, and the first bad line stops the reading.
 */
#include "i18n/LanguageText.h"

#include <cstdio>

#include "common/Failure.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "i18n/MessageNumber.h"

namespace mirel {
namespace {

// ASCII lower case is enough: the word looked for is ASCII, and no letter
// of the code page lowers into one of its letters.
bool HoldsLanguageName(const std::string& line) { return ContainsAsciiCaseless(line, "languagename"); }

}  // namespace

std::vector<std::string> SplitLanguageLines(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\r', start);
    if (end == std::string::npos) {
      lines.push_back(content.substr(start));
      break;
    }
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
    // Skipping the line feed here makes "a\r\nb" give "a" and "b"; two carriage returns in a row
    // give an empty line between them.
    if (start < content.size() && content[start] == '\n') ++start;
  }
  return lines;
}

void ReadLanguageLine(const std::string& line, int languageIndex, Languages& languages) {
  CheckLanguageIndex(languageIndex);
  if (HoldsLanguageName(line)) {
    size_t equals = line.find('=');
    languages.LanguageNames[languageIndex] =
        TrimBlanks(equals == std::string::npos ? line : line.substr(equals + 1));
  }

  double number = RoundHalfEven(ReadLeadingNumber(line));
  // A number that rounds to 0, such as 0.5, is passed over without a failure.
  if (number == 0.0) return;
  // The range is checked while the number is still a double, since converting one too large for an
  // int is undefined.
  if (number < 1.0 || number > kMessageCount - 1) {
    // The value is shown as read after rounding; %g keeps 1E300 short.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.15g", number);
    throw Failure(ErrorCode::SubscriptOutOfRange, std::string("message number ") + shown);
  }
  size_t blank = line.find(' ');
  if (blank == std::string::npos) {
    throw Failure(ErrorCode::InvalidCall, "message line without a blank");
  }
  // For "12 Hello" the blank is at position 2, and trimming " Hello" stores "Hello" as message 12.
  languages.Messages.Set(static_cast<int>(number), languageIndex, TrimBlanks(line.substr(blank)));
}

void ReadLanguageText(const std::string& content, int languageIndex, Languages& languages) {
  std::vector<std::string> lines = SplitLanguageLines(content);
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      ReadLanguageLine(lines[i], languageIndex, languages);
    } catch (const Failure& failure) {
      throw Failure(failure.Code(), "line " + std::to_string(i + 1) + ": " + failure.Detail());
    }
  }
}

}  // namespace mirel
