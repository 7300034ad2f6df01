#pragma once
#include <cstddef>
#include <string>

namespace mirel {

// The most characters a failure's box shows. A box grows with its text:
// from some 2,000 characters on it is taller than the screen and its buttons
// are out of reach, and under Wine a text of 32,768 characters or more is
// not drawn at all, leaving an empty box. A path that is too long to be a
// path (a broken registry record) ends up in such texts.
constexpr size_t kLongestBoxText = 1000;

// The text a failure's box shows: text cut to kLongestBoxText characters
// with "..." where it was cut, or, when text is empty, the code's standard
// text ("Error" and the code where it has none), so that no box is ever
// shown without words.
std::string FailureBoxText(const std::string& text, int code);

}  // namespace mirel
