#pragma once
// The add-on's area in the simulator's scenery library, put in by the
// install and taken out by the uninstall. Both read the file afresh, change
// the area list in memory and write it back in one step.
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Prepares the entry for the SimDir and InstallDir of now, puts it into the
// library, switches off other areas whose titles name Mirel, and writes the
// file back. A library that is not there, or whose read was passed over,
// is not written.
void RegisterAddOnArea(SharedState& state, MainView& view);

// Takes the add-on's entry out of the library and writes the file back.
// Without a library file, or without the entry in it, nothing is written.
void RemoveAddOnArea(SharedState& state, MainView& view);

}  // namespace mirel
