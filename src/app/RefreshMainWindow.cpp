#include "app/RefreshMainWindow.h"

#include "app/CommandLine.h"
#include "app/SeasonDisplay.h"
#include "commands/SimulatorLocation.h"
#include "commands/UninstallCommand.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/LanguageFiles.h"
#include "i18n/Languages.h"
#include "i18n/MessageNumbers.h"
#include "install/SourceLists.h"
#include "library/LibraryEntries.h"
#include "platform/CurrentDirectory.h"
#include "platform/DiskSpace.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

constexpr MainControl kHiddenByRefresh[] = {
    MainControl::imgWinterOn,       MainControl::imgSpringOn,     MainControl::imgSummerOn,
    MainControl::imgFallOn,         MainControl::imgTrashcanOn,   MainControl::imgSeasonCessnaOn,
    MainControl::ImgInstCessnaOn,   MainControl::imgSeasonAboutOn, MainControl::imgInstAboutOn,
    MainControl::lblSeason,         MainControl::imgNoSpace,
};

bool ReadProductValue(const char* name, std::string& text) {
  return RegReadString(LocalMachine(), registry::kProductKey, name, text);
}

bool ReadProductPath(const char* name, std::string& text) {
  return RegReadPath(LocalMachine(), registry::kProductKey, name, text);
}

// The language window, unless no language file was found: then there is
// no button to press, and the user learns where the files were looked for.
void AskLanguage(SharedState& state, MainView& view) {
  bool any = false;
  for (bool present : state.Lang.LanguagePresent) any = any || present;
  if (!any) {
    // No file, no language: the built-in English text.
    view.ShowMessage(FillIn(state.Lang.Message(msg::NoLanguageFile), {CurrentDirectory()}),
                     BoxStyle::Critical | BoxStyle::Ok, "Scenery Mirel");
    view.EndProgram();
  }
  state.Lang.CurrentLanguage = view.ChooseLanguage(state.Lang.LanguageNames, state.Lang.LanguagePresent);
  // Start-up captioned the window before there was a language; it must not
  // stay in the first language until the pointer happens by.
  view.SetCaption(state.Lang.Message(msg::StandingCaption));
}

void BuildInstallScreen(SharedState& state, MainView& view) {
  // Asked once per run: the flag stays set, so a later refresh to this screen keeps the current
  // language.
  if (!state.LanguageAsked) {
    state.LanguageAsked = true;
    AskLanguage(state, view);
  }
  LoadSeasonNames(state);
  state.IsInstalled = false;
  LocateSimulator(state, view);
  // Replaces the recorded path that RefreshMainWindow may have read, so a reinstall goes below the
  // simulator folder just located.
  state.InstallDir = JoinPath(state.SimDir, simulator::kAddOnFolder);
  LoadPictureIfPresent(view, "inst_off.bmp");
  view.FitFormToPicture();
}

// The refresh after an install of this run (the install has set
// IsInstalled): the install is finished and recorded, and a season picture
// that is gone or cannot be read means that the disc went after its last
// read. That is said plainly, and the program ends; the disc back in its
// drive, the next start shows the season screen. At start-up a picture
// that cannot be read is a failure, for the start-up's own handling.
void LoadSeasonPicture(const SharedState& state, MainView& view) {
  constexpr const char* kPicture = "seas_off.bmp";
  if (!state.IsInstalled) {
    LoadPictureIfPresent(view, kPicture);
    return;
  }
  try {
    if (ListingFinds(kPicture, ListKind::PlainFiles)) {
      view.LoadBackground(kPicture);
      return;
    }
  } catch (const Failure&) {
    // The disc's failure is what the box below says, in the user's words.
  }
  view.ShowMessage(FillIn(state.Lang.Message(msg::DiscGoneAfterInstall), {state.SourceDir}), BoxStyle::Ok,
                   state.Lang.Message(msg::InstallTitle));
  view.EndProgram();
}

void BuildSeasonScreen(SharedState& state, MainView& view) {
  std::string language;
  ReadProductValue(registry::kLanguage, language);
  state.Lang.CurrentLanguage = LanguageOfRecord(language, state.Lang.LanguagePresent);
  LoadSeasonNames(state);

  ReadProductValue(registry::kSeason, state.SeasonText);
  const std::string& season = state.SeasonText;
  state.RecordedSeason = 0;
  if (season == "1" || season == "2" || season == "3" || season == "4") {
    state.RecordedSeason = static_cast<int16_t>(season[0] - '0');
    ShowSeason(state, view, state.RecordedSeason);
  }
  ReadProductPath(registry::kFs6InstalledTo, state.SimDir);
  if (!ListingFinds(JoinPath(state.SimDir, simulator::kSceneryLibrary), ListKind::PlainFiles)) {
    LocateSimulator(state, view);
  }
  ReadProductPath(registry::kInstalledFrom, state.SourceDir);
  if (state.InstallDirSwitch != 0) {
    state.SourceDir = WithTrailingBackslash(CurrentDirectory());
  } else {
    ChangeToDirectory(state.SourceDir);
  }
  if (SwitchPosition(state.CommandLine, "/UNINSTALL") != 0) {
    // Started from the uninstall entry: the main window is never shown, and
    // the program ends whether or not the user confirms.
    LoadLanguages(state.Lang);
    // The files of the folder now current may offer other languages.
    state.Lang.CurrentLanguage = LanguageOfRecord(language, state.Lang.LanguagePresent);
    PrepareLibraryEntry(state);
    UninstallScenery(state, view);
    // Declined or refused: a completed uninstall has ended the program.
    view.EndProgram(kExitRefused);
  }
  LoadSeasonPicture(state, view);
  view.FitFormToPicture();
  state.IsInstalled = true;
}

}  // namespace

void LoadPictureIfPresent(MainView& view, const std::string& path) {
  if (ListingFinds(path, ListKind::PlainFiles)) view.LoadBackground(path);
}

void RefreshMainWindow(SharedState& state, MainView& view) {
  ListSourceFolders(state.Files, state.SourceDir);
  for (MainControl control : kHiddenByRefresh) view.SetVisible(control, false);

  bool installed = ReadProductPath(registry::kInstalledTo, state.InstallDir);
  bool reinstall = SwitchPosition(state.CommandLine, "/REINSTALL") != 0;
  if (reinstall || !installed) {
    BuildInstallScreen(state, view);
  } else {
    BuildSeasonScreen(state, view);
  }

  if (state.SimDir.empty()) return;
  PrepareLibraryEntry(state);
  // Only the install screen warns; the season screen need not ask the drive.
  if (state.IsInstalled) return;
  // The first two characters give the drive: "C:\Sim\Mirel" becomes "C:\". The image is more than
  // a notice, since RunInstallCommand refuses to install while it is visible.
  if (FreeSpaceMB(state.InstallDir.substr(0, 2) + "\\") < simulator::kAddOnMegabytes) {
    view.SetVisible(MainControl::imgNoSpace, true);
  }
}

}  // namespace mirel
