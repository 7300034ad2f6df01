#pragma once
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Asks, then removes the add-on: its files and folders, what it copied into
// the simulator's folders, its registry keys and its library entry, in that
// order, so that a failure part-way leaves it still counted as installed
// and the command can be run again. Returns false when the user declines;
// after a confirmed uninstall it ends the program and does not return.
bool UninstallScenery(SharedState& state, MainView& view);

}  // namespace mirel
