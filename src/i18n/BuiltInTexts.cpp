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
    {msg::ProgressCancel, "Cancel"},
    {msg::StopInstallQuestion, "Stop the install? Nothing will be changed."},
    {msg::StopSeasonQuestion, "Stop the season switch? Nothing will be changed."},
    {msg::InstallStopped, "The install was stopped. Flight Simulator 6.0 is as it was before."},
    {msg::SeasonStopped, "The season switch was stopped. The textures are as they were before."},
    {msg::DoneOfTotal, "%1 of %2 MB"},
    {msg::SecondsLeft, "About %1 seconds left"},
    {msg::OneMinuteLeft, "About a minute left"},
    {msg::MinutesLeft, "About %1 minutes left"},
    {msg::InstallProgressName, "Installing Scenery Mirel"},
    {msg::SeasonProgressName, "Switching the season's textures"},

    // 60 to 100: the install, the season switch, the uninstall and the
    // record of what they did.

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
