#pragma once
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Asks (No is the default), then removes the add-on by the record of its
// install kept in the program's place: each file it placed while it is
// still the add-on's, each original of the user's put back under its own
// name, each folder it made once empty, then its library area, its
// uninstall entry and last its product key, and the program's place. An
// install made by the release that kept no record is first given one from
// the disc's names (which needs the disc). Nothing is deleted or moved
// through a link. A file another program holds stops the uninstall before
// the library and the keys, which stay until a second uninstall finds the
// files gone: the box names what is held. The final report is message 32,
// then a line for each thing left in place and why, and what stays on
// purpose. A recorded install folder that the install cannot have written
// (see IsAddOnFolder) is refused before anything is asked or removed.
// Returns false when the user declines or the uninstall is refused;
// otherwise it ends the program (kExitDone, or kExitFailed when files were
// held) and does not return.
bool UninstallScenery(SharedState& state, MainView& view);

}  // namespace mirel
