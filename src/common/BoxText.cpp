/*
 * Picks the words for a failure box, from the given text or the code.
 */
#include "common/BoxText.h"

#include "common/Failure.h"

namespace mirel {

std::string FailureBoxText(const std::string& text, int code) {
  if (text.empty()) {
    std::string standard = FailureText(code);
    return standard.empty() ? "Error " + std::to_string(code) : standard;
  }
  if (text.size() <= kLongestBoxText) return text;
  constexpr const char* kCut = "...";
  // The dots take three characters, so 1,001 become 997 plus "...".
  return text.substr(0, kLongestBoxText - 3) + kCut;
}

}  // namespace mirel
