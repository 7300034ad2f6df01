#pragma once
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// The main window's load handler: finds the source directory, loads the
// languages, captions, places and refreshes the window. Ends the program
// when the command line names no source and the current directory holds no
// "WINTER", and after the disk error dialog for any failure on the way.
void StartUp(SharedState& state, MainView& view);

}  // namespace mirel
