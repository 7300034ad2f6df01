#include "i18n/BuiltInTexts.h"

#include <iterator>

#include "i18n/MessageNumbers.h"

namespace mirel {
namespace {

struct BuiltIn {
  int number;
  const char* text;
};

// In ascending order of number, one block for each block of
// MessageNumbers.h.
constexpr BuiltIn kTexts[] = {
    // 33 to 47: the windows, the screens' areas, screen readers, one
    // launcher at a time.

    // 48 to 59: the progress of a long copy and its Cancel.

    // 60 to 100: the install, the season switch, the uninstall and the
    // record of what they did.
    {msg::DiscGoneAfterInstall,
     "Scenery Mirel is installed, but the disc in %1 can no longer be read, so the program cannot show its "
     "screen and will now close. Put the disc back in the drive and start the program again."},

    {0, nullptr},
};

}  // namespace

const char* BuiltInText(int number) {
  for (const BuiltIn& text : kTexts) {
    if (text.text != nullptr && text.number == number) return text.text;
  }
  return "";
}

std::vector<int> NumbersWithBuiltInText() {
  std::vector<int> numbers;
  for (const BuiltIn& text : kTexts) {
    if (text.text != nullptr) numbers.push_back(text.number);
  }
  return numbers;
}

std::string FillIn(const std::string& text, const std::vector<std::string>& arguments) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const size_t argument = static_cast<size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
      filled += arguments[argument];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace mirel
