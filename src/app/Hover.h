#pragma once
// The pointer over the main window's background: the area under it shows
// its highlighted image and names its command in the caption. Nothing of
// an earlier position is remembered: each movement is judged afresh.
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

float ControlRight(const ControlRect& control);
float ControlBottom(const ControlRect& control);

// Strictly inside: a point on the left or top edge, or at left plus width
// or top plus height, is outside.
bool PointInControl(const ControlRect& control, float x, float y);

// picSfondo's movement handler; it runs only where no visible image or
// label lies under the pointer.
void OnBackgroundMouseMove(SharedState& state, MainView& view, float x, float y);

}  // namespace mirel
