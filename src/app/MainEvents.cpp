#include "app/MainEvents.h"

#include "app/Hover.h"
#include "app/MainCommands.h"
#include "app/RefreshMainWindow.h"
#include "commands/InstallCommand.h"
#include "commands/SeasonCommand.h"
#include "commands/UninstallCommand.h"
#include "common/CommandRunner.h"
#include "platform/Clock.h"

namespace mirel {

void ConnectMainWindow(FrmMain& form, SharedState& state, MainView& view) {
  auto command = [&view](std::function<void()> run) {
    return [&view, run] { RunCommand(view, run); };
  };

  form.picSfondo().onMouseMove = [&state, &view](float x, float y) {
    RunCommand(view, [&] { OnBackgroundMouseMove(state, view, x, y); });
  };
  form.Control(MainControl::imgNoSpace).onMouseMove = [&state, &view](float, float) {
    RunCommand(view, [&] { view.SetCaption(state.Lang.Message(21)); });
  };

  form.Control(MainControl::ImgInstCessnaOn).onClick = command([&] {
    RunInstallCommand(state, view, TodayLocal(), [&] { RefreshMainWindow(state, view); });
  });
  form.Control(MainControl::imgSeasonCessnaOn).onClick = command([&] { LaunchSimulator(state, view); });
  for (MainControl season : {MainControl::imgWinterOn, MainControl::imgSpringOn, MainControl::imgSummerOn,
                             MainControl::imgFallOn}) {
    // All four run the same command: it installs the season whose image is
    // shown, the one clicked.
    form.Control(season).onClick = command([&] { InstallASeason(state, view); });
  }
  // A completed uninstall ends the program; a declined one changes nothing.
  form.Control(MainControl::imgTrashcanOn).onClick = command([&] { UninstallScenery(state, view); });
  auto credits = command([&] { view.ShowCredits(state.Lang.Message(1)); });
  form.Control(MainControl::imgSeasonAboutOn).onClick = credits;
  form.Control(MainControl::imgInstAboutOn).onClick = credits;
  form.Control(MainControl::imgNoSpace).onClick = command([&] { ChooseAnotherInstallDir(state, view); });
}

}  // namespace mirel
