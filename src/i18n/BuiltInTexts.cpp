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
    {msg::DriveListName, "Drive"},
    {msg::FolderListName, "Folder"},
    {msg::ChooserOk, "&OK"},
    {msg::ChooserCancel, "&Cancel"},
    {msg::DriveNotReady, "The drive %1 is not ready. Insert a disc or choose another drive."},
    {msg::DriveUnreadable, "The drive %1 cannot be read (error %2)."},
    {msg::PressAction, "Press"},
    {msg::InstallDescription,
     "Installs Scenery Mirel into %1: copies its files (65 MB), adds its area to the "
     "simulator's scenery library and records the installation for the uninstall."},
    {msg::UninstallDescription,
     "Removes Scenery Mirel from %1 and its area from the scenery library, then ends "
     "the program. Files you added yourself are kept."},
    {msg::LaunchDescription, "Starts Flight Simulator 6.0 from %1."},
    {msg::SeasonDescription, "Puts this season's textures in place. The arrow keys move between the four seasons."},
    {msg::LauncherRunningUninstall,
     "The Scenery Mirel launcher is running. Close it, then start the uninstall "
     "again. Nothing has been removed."},
    {msg::LauncherAlreadyRunning, "The Scenery Mirel launcher is already running."},
    {msg::NoLanguageFile, "No language file (mrlaunch.eng, mrlaunch.ita, ...) was found in %1."},
    {msg::ChooseSimulatorFolder, "Choose Flight Simulator directory"},

    // 48 to 59: the progress of a long copy and its Cancel.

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
