#include "settings/SimulatorLocation.h"

#include "common/MainView.h"
#include "common/MessageStyle.h"
#include "common/SharedState.h"
#include "settings/RegistryLayout.h"
#include "settings/RegistryStore.h"

namespace mirel {

std::string LocateSimulator(SharedState& state, MainView& view) {
  // Deliberately no test that the directory exists: the simulator's setup
  // is trusted, and a missing library file is caught later by its callers.
  if (RegReadString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo,
                    state.SimDir)) {
    return state.SimDir;
  }

  std::string directory = view.ChooseDirectory(kChooseSimulatorCaption);
  if (!directory.empty()) {
    state.SimDir = directory;
    return directory;
  }

  view.ShowMessage(state.Lang.Message(5) + " ", BoxStyle::Critical | BoxStyle::Ok,
                   state.Lang.Message(4));
  return std::string();
}

}  // namespace mirel
