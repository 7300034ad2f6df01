#pragma once
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Asks, then removes the add-on: from its folder, SCENERY and TEXTURE the
// files that bear the names of the disc's files for each, then each folder
// once it is empty; what it copied into the simulator's folders; its
// library entry, its uninstall entry and last its product key. Nothing is
// deleted or removed through a link: a file link bearing a disc name stays
// with its target, a linked folder keeps the folder and the link. The final
// report is message 32, followed by a line for each thing left in place
// and why. As long as the product key stands the add-on counts as
// installed, so a failure at any step leaves an uninstall that can be run
// again, and that run skips what is already gone and finishes.
// A recorded install folder that the install cannot have written (see
// IsAddOnFolder) is refused before anything is asked or removed, and the
// user is told which value was found. Returns false when the user declines
// or the folder is refused; after a confirmed uninstall it ends the program
// and does not return.
bool UninstallScenery(SharedState& state, MainView& view);

}  // namespace mirel
