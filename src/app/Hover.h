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

// The warning image's own movement handler.
void OnNoSpaceMouseMove(SharedState& state, MainView& view);

// The pointer has left the picture, through any edge or under another
// window: what open background does (the row "none"), so that neither a
// lit image nor its caption outstays the pointer.
void OnPointerLeave(SharedState& state, MainView& view);

// A hot area shown as the pointer shows it from open background: its image
// lit and no other command image, the caption of its hover rule (or of the
// warning image). The keyboard's focus and a screen reader show an area so.
void ShowHotArea(SharedState& state, MainView& view, MainControl area);

}  // namespace mirel
