#pragma once
// The add-on's area in the simulator's scenery library, put in by the
// install and taken out by the uninstall. Both read the file afresh, change
// the area list in memory and write it back in one step.
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Prepares the entry for the SimDir and InstallDir of now, reads the
// library into SceneryLibrary, puts the entry into it and switches off
// other areas whose titles name Mirel; the caller writes it. False, with
// nothing to write, when no library is there or its read was passed over.
bool AddAddOnArea(SharedState& state, MessagePort& port);

// Takes the add-on's entry out of the library and writes the file back.
// Without a library file, or without the entry in it, nothing is written,
// and true; false when the library is a link, which is not written
// through.
bool RemoveAddOnArea(SharedState& state, MessagePort& port);

}  // namespace mirel
