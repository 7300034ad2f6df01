#pragma once
#include <cstdint>

#include "common/MainView.h"
#include "common/SharedState.h"
#include "app/SeasonDisplay.h"

namespace mirel {

// Rebuilds the main window: the file lists, the screen (install or
// season), the simulator's place, the background and the free-space
// warning.
void RefreshMainWindow(SharedState& state, MainView& view);

}  // namespace mirel
