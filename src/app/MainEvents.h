#pragma once
#include "app/FrmMain.h"
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Connects the main window's pointer events to the hover logic and its
// images' clicks to the commands.
void ConnectMainWindow(FrmMain& form, SharedState& state, MainView& view);

}  // namespace mirel
