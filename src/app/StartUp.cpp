#include "app/StartUp.h"

#include "app/CommandLine.h"
#include "app/RefreshMainWindow.h"
#include "commands/RunRecovery.h"
#include "common/DiskError.h"
#include "common/Failure.h"
#include "common/Paths.h"
#include "i18n/LanguageFiles.h"
#include "i18n/MessageNumbers.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

// Runs one step of the load handler. A failure shows the disk error
// dialog; only its answer "go on" (which none of its boxes offers) lets
// start-up continue with the next step, any other answer ends the program.
// Every exception counts, not only a Failure: whatever goes wrong before
// the window is shown (memory, a fault of the program's own) is explained
// in the dialog instead of ending the program without a word.
template <typename Step>
void Guarded(MainView& view, Step step) {
  FailureReport failure{};
  try {
    step();
    return;
  } catch (const std::exception& exception) {
    failure = ReportOf(exception);
  }
  if (ShowDiskError(view, failure.code, failure.text) != DiskErrorResult::Resume) view.EndProgram(kExitFailed);
}

constexpr MainControl kScaleOrder[] = {
    MainControl::imgInstAboutOn,  MainControl::imgNoSpace,       MainControl::ImgInstCessnaOn,
    MainControl::imgSeasonCessnaOn, MainControl::imgWinterOn,    MainControl::imgSpringOn,
    MainControl::imgSummerOn,     MainControl::imgFallOn,        MainControl::imgTrashcanOn,
    MainControl::imgSeasonAboutOn, MainControl::lblSeason,
};

}  // namespace

void StartUp(SharedState& state, MainView& view) {
  state.InstallDirSwitch = SwitchPosition(state.CommandLine, "/INSTALLDIR");

  if (state.InstallDirSwitch != 0) {
    std::string directory = InstallDirArgument(state.CommandLine, state.InstallDirSwitch);
    Guarded(view, [&] { ChangeToDirectory(directory); });
  } else {
    // A failing test counts as finding the folder.
    bool found = true;
    Guarded(view, [&] { found = ListingFinds("WINTER", ListKind::WithFolders); });
    if (!found) view.EndProgram(kExitRefused);
    state.InstallDirSwitch = 1;
    Guarded(view, [&] { ChangeToDirectory(CurrentDirectory()); });
  }

  Guarded(view, [&] { LoadLanguages(state.Lang); });
  // What a run that was killed left is taken back before anything is
  // decided from the registry or the disc, and before /UNINSTALL acts.
  const bool uninstalling = SwitchPosition(state.CommandLine, "/UNINSTALL") != 0;
  Guarded(view, [&] { RecoverAtStartUp(state, view, uninstalling ? RunKind::Uninstall : RunKind::Install); });
  Guarded(view, [&] { view.SetCaption(state.Lang.Message(msg::StandingCaption)); });
  Guarded(view, [&] { state.SourceDir = WithTrailingBackslash(CurrentDirectory()); });
  Guarded(view, [&] { view.CentreFormOnScreen(); });
  for (MainControl control : kScaleOrder) {
    Guarded(view, [&] { view.ScaleControlPosition(control); });
  }
  // The first centring knew only the design size; the refresh fits the
  // window to its picture, the size it is shown at, so it is centred again.
  // In the refresh's own step: a refresh that fails ends the load handler.
  Guarded(view, [&] {
    RefreshMainWindow(state, view);
    view.CentreFormOnScreen();
  });
}

}  // namespace mirel
