#include "commands/SimulatorLocation.h"

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "common/MessageStyle.h"
#include "i18n/MessageNumbers.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"

namespace mirel {

std::string LocateSimulator(SharedState& state, MainView& view) {
  // Deliberately no test that the directory exists: the simulator's setup
  // is trusted, and a missing library file is caught later by its callers.
  if (RegReadPath(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo, state.SimDir)) {
    return state.SimDir;
  }

  // In the user's language like every other text; its English is the
  // caption the chooser always had.
  std::string directory = view.ChooseDirectory(state.Lang.Message(msg::ChooseSimulatorFolder));
  if (!directory.empty()) {
    state.SimDir = directory;
    return directory;
  }

  view.ShowMessage(state.Lang.Message(msg::NoSimulator) + " ", BoxStyle::Critical | BoxStyle::Ok,
                   state.Lang.Message(msg::NoSimulatorTitle));
  return std::string();
}

}  // namespace mirel
