#pragma once
#include <string>

namespace mirel {

// Only the last character is looked at: "" gives "\", "C:\" stays "C:\".
std::string WithTrailingBackslash(const std::string& path);

// Upper and lower case of the ASCII letters only; other bytes of the ANSI
// code page keep their place, so positions found in the result hold in the
// original text.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);

// Removes leading and trailing blanks (not tabs).
std::string TrimBlanks(const std::string& text);

}  // namespace mirel
