/*
 * Keeps a fixed table of English message texts and fills arguments into message texts.
 * Languages::Message asks BuiltInText when the current language has no text of its own for an
 * added message. What it gets may still hold "%1" and the like, which FillIn replaces as a
 * separate step afterwards. The lookup and the list of numbers walk the same table, so a new row
 * shows up in both. The table is constant and no function here keeps state between calls.
 */
#include "i18n/BuiltInTexts.h"

#include <iterator>

#include "i18n/MessageNumbers.h"

namespace mirel {
namespace {

// One row of the table. The last row has a null text and stands for no message; both walks below
// skip it by that null, not by its position.
struct BuiltIn {
  // Should occur in one row only: BuiltInText stops at the first match, while
  // NumbersWithBuiltInText would list a duplicate twice.
  int number;
  // Points at a string literal, which lives as long as the program, so BuiltInText hands the
  // pointer out without a copy and nobody frees it.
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
    {msg::NoLanguageFile, "No language file (mrlaunch.eng, mrlaunch.ita, ...) was found in %1."},
    {msg::ChooseSimulatorFolder, "Choose Flight Simulator directory"},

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
    {msg::DiscGoneAfterInstall,
     "Scenery Mirel is installed, but the disc in %1 can no longer be read, so the program cannot show its "
     "screen and will now close. Put the disc back in the drive and start the program again."},
    {msg::ReadOnlyLibrary,
     "The scenery library %1 is read-only, so the add-on's area cannot be added to it. Clear its read-only "
     "attribute and install again."},
    {msg::FileInUse,
     "%1 is open in Flight Simulator or in another program, so Scenery Mirel cannot replace it. Close it, then "
     "click Retry. Nothing has been changed yet."},
    {msg::FileLocked,
     "Scenery Mirel cannot replace %1: access to it is denied. Allow changes to the file, then click Retry. "
     "Nothing has been changed yet."},
    {msg::NoLinks,
     "%1 is a link. Scenery Mirel writes nothing through links: put the file or folder itself in its place, then "
     "install again. Nothing has been changed."},
    {msg::KeptNameTooLong,
     "Scenery Mirel would keep your file %1 under a name of more than 259 characters, longer than Windows allows. "
     "Move the simulator to a folder with a shorter path, then install again. Nothing has been changed."},
    {msg::NotOnADrive,
     "Scenery Mirel installs only into a folder on a drive, such as C:\\FS6; %1 is none. Nothing has been "
     "changed."},
    {msg::InstalledElsewhere,
     "Scenery Mirel is installed in %1. Uninstall it first, then install it into %2. Nothing has been changed."},
    {msg::InstallTakenBack, "The install took back every change it had made: the simulator is as it was before."},
    {msg::SeasonTakenBack,
     "The season switch took back every change it had made: the textures are those of the season before."},
    {msg::NotAllTakenBack, "These could not be taken back yet, as Flight Simulator or another program has them open:"},
    {msg::CloseAndRestart, "Close Flight Simulator, then start Scenery Mirel again: it will take back the rest."},
    {msg::LeftChanged, "%1 was changed after Scenery Mirel wrote it, and was left as it is."},
    {msg::LeftKeptAside, "Your original file is kept as %1, because its name is now taken."},
    {msg::RecordRefused, "%1 is named in the record but is not something Scenery Mirel creates: it was not touched."},
    {msg::StoppedInstallTakenBack,
     "Scenery Mirel was stopped during an install. Every change of that install has been taken back: the "
     "simulator is as it was before."},
    {msg::StoppedSeasonTakenBack,
     "Scenery Mirel was stopped during a season switch. It has been taken back: the textures are those of the "
     "season before."},
    {msg::StoppedRunFinished,
     "Scenery Mirel was stopped just as an install or a season switch ended. Every change had been made, and the "
     "operation is now complete."},
    {msg::StoppedUninstall, "An uninstall of Scenery Mirel was stopped before its end. Uninstall again to finish it."},
    {msg::DamagedJournal,
     "The record of an unfinished operation could not be read, so nothing in it was acted on. It was set aside as "
     "%1."},
    {msg::DamagedJournalDropped,
     "The record of an unfinished operation could not be read, so nothing in it was acted on, and it was removed."},
    {msg::StuckJournal,
     "Something that Scenery Mirel cannot remove safely stands where it keeps its record of an operation, %1. "
     "Remove it, then start Scenery Mirel again."},
    {msg::UninstallHeld, "The uninstall is not finished: these are open in Flight Simulator or another program:"},
    {msg::CloseAndUninstallAgain, "Close them, then uninstall again: the add-on stays installed until then."},
    {msg::UninstallKeptChanged, "%1 was changed after the install placed it, and was kept."},
    {msg::UninstallKeptLink, "%1 is a link: neither it nor what it leads to was touched."},
    {msg::UninstallKeptFolderLink,
     "%1 is a link to a folder: nothing was deleted through it, and the link and the folder it leads to stay as "
     "they are."},
    {msg::UninstallKeptHolds, "%1 is kept: it still holds what the install did not put there."},
    {msg::StaysPatched, "munich.bgl stays as Scenery Mirel changed it: the install kept no copy of the original."},
    {msg::StaysOff, "Older Mirel areas that the install switched off stay switched off in the scenery library."},
    {msg::MoreLeft, "And %1 more were left in place."},
    {msg::UninstallRefused,
     "Scenery Mirel cannot be uninstalled: the registry records its folder as \"%1\", which is not a folder the "
     "install makes (a full path ending in \\Mirel). Nothing has been removed."},
    {msg::UninstallNeedsDisc,
     "Scenery Mirel was installed by an earlier version, which kept no record of its files. Start the uninstall "
     "from the Scenery Mirel disc. Nothing has been removed."},
    {msg::MissingAddOnFolder,
     "The folder %1 of Scenery Mirel is missing, so no textures can be switched. Please install Scenery Mirel "
     "again."},
    {msg::UninstallAreaLeft, "The add-on's area stays in the scenery library %1, which is a link."},
    {msg::UninstallFileInUse,
     "%1 is open in Flight Simulator or in another program, so Scenery Mirel cannot remove the add-on now. Close "
     "it, then click Retry. Nothing has been removed yet."},

    {0, nullptr},
};

}  // namespace

// Searches row by row, so it does not depend on their order. The answer is never null:
// Languages::Message turns it straight into a std::string, which must not be built from a null
// pointer.
const char* BuiltInText(int number) {
  for (const BuiltIn& text : kTexts) {
    // The null test keeps number 0 from matching the closing row and returning its null pointer; 0
    // ends at the "" below instead.
    if (text.text != nullptr && text.number == number) return text.text;
  }
  return "";
}

// Copies the numbers in the order of the rows and sorts nothing: the ascending order holds only
// while the table keeps it.
std::vector<int> NumbersWithBuiltInText() {
  std::vector<int> numbers;
  for (const BuiltIn& text : kTexts) {
    // Without this test the closing row would add a 0 after the last message number.
    if (text.text != nullptr) numbers.push_back(text.number);
  }
  return numbers;
}

// Builds the result in one pass from left to right and never looks again at what it has inserted,
// so a folder argument "C:\%2" comes out as it is. An argument may be used twice, and one that the
// text does not name is dropped silently. For example, "%1 of %2 MB" with "12" and "65" gives "12
// of 65 MB".
std::string FillIn(const std::string& text, const std::vector<std::string>& arguments) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    // The last character has no successor; '\0' lies outside '1' to '9', so the "%" that ends
    // "100%" is copied as it is.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // '1' gives index 0 and '9' gives index 8. Below '1' the difference is negative and wraps to a
    // huge value, so the result counts only once next is known to be a digit from 1 to 9.
    const size_t argument = static_cast<size_t>(next - '1');
    // Only one digit is read, so a text can name nine arguments at most: "%10" is the first
    // argument followed by "0". With "E:" as the only argument, "(error %2)" keeps its "%2", since
    // index 1 is not below the count of 1.
    if (text[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
      filled += arguments[argument];
      // Steps over the digit, as the loop's own step passes only the "%". Without it, "%1" with
      // "E:" would give "E:1".
      ++i;
    } else {
      // Copies a single character, so what follows an unused "%" gets its own turn: in "%%1" the
      // first "%" is copied and the second still opens a mark.
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace mirel
