#pragma once
// The line format of the language files, apart from reading them from disk.
#include <string>
#include <vector>

#include "i18n/Languages.h"

namespace mirel {

// Lines end at a carriage return, with or without a line feed after it. A
// lone line feed does not end a line: it stays in it, and the number reader
// skips it like a blank. The end marks are not part of the lines.
std::vector<std::string> SplitLanguageLines(const std::string& content);

// Applies one line to the language's name and message column:
// - a line that holds "languagename" in any letter case names the language
//   with what follows its first "=" (the whole line without one);
// - a line whose leading number, rounded half to even, is not 0 sets that
//   message to the line from its first blank on.
// Only blanks are trimmed from the ends; tabs and other characters stay.
// Throws Failure(SubscriptOutOfRange) for a message number outside 1..100,
// Failure(InvalidCall) for a message line without a blank, and
// Failure(Overflow) for a number too large for a double; a name found on
// the same line is kept.
void ReadLanguageLine(const std::string& line, int languageIndex, Languages& languages);

// Applies every line in order, so that later lines win. A failure names the
// line (counted from 1) and leaves what the earlier lines gave in place.
void ReadLanguageText(const std::string& content, int languageIndex, Languages& languages);

}  // namespace mirel
