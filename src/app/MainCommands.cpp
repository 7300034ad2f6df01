#include "app/MainCommands.h"

#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "i18n/MessageNumbers.h"
#include "platform/DiskSpace.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
void LaunchSimulator(SharedState& state, MainView& view) {
  int answer = view.ShowMessage(state.Lang.Message(msg::Launch) + " ? ", BoxStyle::YesNo,
                                std::string("Scenery Mirel") + " FS Launcher");
  if (answer != Answer::Yes) return;
  view.StartProgram(JoinPath(state.SimDir, simulator::kExecutable));
}

void ChooseAnotherInstallDir(SharedState& state, MainView& view) {
  std::string directory = view.ChooseDirectory(state.Lang.Message(msg::ChooseInstallFolder));
  state.InstallDir = JoinPath(directory, simulator::kAddOnFolder);
  // More than 65 here, below 65 at the refresh: exactly 65 million bytes
  // neither shows the warning nor takes it away.
  if (FreeSpaceMB(state.InstallDir.substr(0, 2) + "\\") > simulator::kAddOnMegabytes) {
    view.SetVisible(MainControl::imgNoSpace, false);
  }
}

}  // namespace mirel
