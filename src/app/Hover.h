#pragma once
// The pointer over the main window's background: the area under it shows
// its highlighted image and names its command in the caption. Nothing of
// an earlier position is remembered: each movement is judged afresh.
#include <optional>

#include "app/ScreenAreas.h"
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

float ControlRight(const ControlRect& control);
float ControlBottom(const ControlRect& control);

// Strictly inside: a point on the left or top edge, or at left plus width
// or top plus height, is outside.
bool PointInControl(const ControlRect& control, float x, float y);

// The area whose hover rule the point meets: the first of the screen's
// table that holds it, the areas with a handler of their own aside; nullptr
// for open background.
const ScreenArea* HoverAreaAt(const ScreenTable& screen, const MainView& view, float x, float y);

// picSfondo's movement handler; it runs only where no visible image or
// label lies under the pointer. Gives the area shown, none for open
// background.
std::optional<MainControl> OnBackgroundMouseMove(SharedState& state, MainView& view, float x, float y);

// The warning image's own movement handler.
void OnNoSpaceMouseMove(SharedState& state, MainView& view);

// The pointer has left the picture, through any edge or under another
// window: what open background does (the row "none"), so that neither a
// lit image nor its caption outstays the pointer.
void OnPointerLeave(SharedState& state, MainView& view);

// A hot area shown as the pointer shows it from open background: its image
// lit and no other command image, the caption of its hover rule (or of the
// warning image).
void ShowHotArea(SharedState& state, MainView& view, MainControl area);

// The keyboard's focus (or a screen reader's press) come to an area: shown
// as ShowHotArea shows it, except that an area outside the seasons first
// brings back the season in force, should another one be shown.
void ShowFocusedArea(SharedState& state, MainView& view, MainControl area);

}  // namespace mirel
