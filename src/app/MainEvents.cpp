#include "app/MainEvents.h"

#include "app/HotAreas.h"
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
  ui::PictureBox& picture = form.picSfondo();
  // A command runs to its end before the next event is handled, even where
  // one of its windows lets messages through to the main window.
  auto command = [&view, &picture](std::function<void()> run) {
    return [&view, &picture, run] {
      picture.HoldInput(true);
      RunCommand(view, run);
      picture.HoldInput(false);
    };
  };

  picture.onMouseMove = [&state, &view](float x, float y) {
    RunHandler(view, [&] { OnBackgroundMouseMove(state, view, x, y); });
  };
  form.Control(MainControl::imgNoSpace).onMouseMove = [&state, &view](float, float) {
    RunHandler(view, [&] { OnNoSpaceMouseMove(state, view); });
  };
  picture.focusOrder = [&form, &state, &view] {
    std::vector<ui::LightControl*> order;
    RunHandler(view, [&] {
      for (const HotArea& area : HotAreasOf(state, view)) order.push_back(&form.Control(area.control));
    });
    return order;
  };
  picture.onFocus = [&form, &state, &view](ui::LightControl& control) {
    std::optional<MainControl> area = form.ControlOf(control);
    if (area) RunHandler(view, [&] { ShowHotArea(state, view, *area); });
  };
  picture.onMouseLeave = [&form, &state, &view] {
    RunHandler(view, [&] {
      OnPointerLeave(state, view);
      // The keyboard's focus outlasts the pointer's visit: while it is
      // shown, its area is lit and named again, as before the pointer came.
      std::optional<MainControl> focused = form.FocusedArea();
      if (focused && form.picSfondo().FocusShown()) ShowHotArea(state, view, *focused);
    });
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
