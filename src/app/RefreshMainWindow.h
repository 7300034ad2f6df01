#pragma once
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Rebuilds the main window: the file lists, the screen (install or
// season), the simulator's place, the background and the free-space
// warning.
void RefreshMainWindow(SharedState& state, MainView& view);

// Loads the background bitmap only when the file is there as a plain
// file; otherwise the picture stays as it was and nothing is shown.
void LoadPictureIfPresent(MainView& view, const std::string& path);

}  // namespace mirel
