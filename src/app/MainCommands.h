#pragma once
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Asks, then starts the simulator from its folder without waiting for it.
void LaunchSimulator(SharedState& state, MainView& view);

// The warning image's click: another folder for the add-on, and the
// warning goes when that drive has room.
void ChooseAnotherInstallDir(SharedState& state, MainView& view);

}  // namespace mirel
