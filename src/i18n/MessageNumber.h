#pragma once
#include <string>

namespace mirel {

// The number at the start of a language file line, read so that the
// language files written for the program keep their meaning (they rely on
// it, numbers split by blanks included): blanks, tabs and line feeds are
// skipped wherever they stand, so "1 2 x" reads as 12; reading stops at the
// first character that cannot continue the number; a line with nothing
// readable at its start is 0. Accepted forms: an optional sign, digits, a
// decimal point with digits, an exponent (E or e, optional sign, digits),
// or &H / &O followed by hexadecimal / octal digits.
// The value is not rounded. Throws Failure(Overflow) when the number is too
// large for a double, as the classic runtime did.
double ReadLeadingNumber(const std::string& line);

}  // namespace mirel
