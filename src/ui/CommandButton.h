#pragma once
#include <string>

#include <windows.h>

namespace mirel::ui {

// A push button placed on a form at design twips, as the platform places
// it; its clicks reach the form as WM_COMMAND with the id given.
HWND CreateCommandButton(HWND form, int id, const std::string& caption, float leftTwips,
                         float topTwips, float widthTwips, float heightTwips, bool isDefault);

// Moves a child window so that it keeps the pixel position it has on the
// design screen: its left and top in twips times the screen's twips per
// pixel over 15.
void ScaleChildPosition(HWND child);

}  // namespace mirel::ui
