#pragma once
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Asks, then removes the add-on: its files and folders, what it copied into
// the simulator's folders, its library entry, its uninstall entry and last
// its product key. As long as the product key stands the add-on counts as
// installed, so a failure at any step leaves an uninstall that can be run
// again, and that run skips what is already gone and finishes.
// A recorded install folder that the install cannot have written (see
// IsAddOnFolder) is refused before anything is asked or removed, and the
// user is told which value was found. Returns false when the user declines
// or the folder is refused; after a confirmed uninstall it ends the program
// and does not return.
bool UninstallScenery(SharedState& state, MainView& view);

}  // namespace mirel
