#include "app/MainEvents.h"

#include "app/HotAreas.h"
#include "app/Hover.h"
#include "app/MainCommands.h"
#include "app/RefreshMainWindow.h"
#include "app/ScreenAreas.h"
#include "commands/InstallCommand.h"
#include "commands/SeasonCommand.h"
#include "commands/UninstallCommand.h"
#include "common/CommandRunner.h"
#include "i18n/MessageNumbers.h"
#include "platform/Clock.h"

namespace mirel {
namespace {

std::function<void()> CommandOf(AreaCommand command, SharedState& state, MainView& view) {
  switch (command) {
    case AreaCommand::Install: {
      return [&] { RunInstallCommand(state, view, TodayLocal(), [&] { RefreshMainWindow(state, view); }); };
    }
    case AreaCommand::ChooseInstallFolder: {
      return [&] { ChooseAnotherInstallDir(state, view); };
    }
    case AreaCommand::SwitchSeason: {
      // All four run the same command: it installs the season whose image
      // is shown, the one clicked.
      return [&] { InstallASeason(state, view); };
    }
    case AreaCommand::LaunchSimulator: {
      return [&] { LaunchSimulator(state, view); };
    }
    case AreaCommand::Uninstall: {
      // A completed uninstall ends the program; a declined one changes
      // nothing.
      return [&] { UninstallScenery(state, view); };
    }
    case AreaCommand::ShowCredits: {
      return [&] { view.ShowCredits(state.Lang.Message(msg::CreditsCaption)); };
    }
  }
  return [] {};
}

}  // namespace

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

  // What the pointer lights and names is what the keyboard's Enter runs:
  // the launcher is a menu of commands, and in a menu the item under the
  // pointer is the item chosen. Left where the keyboard put it, the focus
  // would run one command (the start of the simulator) while the caption
  // names another (the uninstall), and the one under the pointer is the
  // one the user last looked at.
  picture.onMouseMove = [&form, &state, &view](float x, float y) {
    std::optional<MainControl> shown;
    RunHandler(view, [&] { shown = OnBackgroundMouseMove(state, view, x, y); });
    if (shown) form.FollowPointer(*shown);
  };
  form.Control(MainControl::imgNoSpace).onMouseMove = [&form, &state, &view](float, float) {
    RunHandler(view, [&] { OnNoSpaceMouseMove(state, view); });
    form.FollowPointer(MainControl::imgNoSpace);
  };
  picture.focusOrder = [&form, &state, &view] {
    std::vector<ui::PictureBox::FocusItem> order;
    RunHandler(view, [&] {
      for (const HotArea& area : HotAreasOf(state, view)) {
        order.push_back({&form.Control(area.control), area.group, area.entry});
      }
    });
    return order;
  };
  picture.onFocus = [&form, &state, &view](ui::LightControl& control) {
    std::optional<MainControl> area = form.ControlOf(control);
    if (area) RunHandler(view, [&] { ShowFocusedArea(state, view, *area); });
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

  for (const ScreenTable* screen : {&InstallScreenTable(), &SeasonScreenTable()}) {
    for (const ScreenArea& area : screen->areas) {
      form.Control(area.image).onClick = command(CommandOf(area.command, state, view));
    }
  }
}

}  // namespace mirel
