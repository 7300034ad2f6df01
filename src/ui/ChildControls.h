#pragma once
// Child controls of a form, placed at design twips as the platform places
// them; their notifications reach the form as WM_COMMAND with the id given.
// Every creation is checked: the system's refusal raises a Failure.
#include <string>

#include <windows.h>

namespace mirel::ui {

HWND CreateChildControl(HWND form, const char* className, DWORD style, DWORD exStyle, int id,
                        const std::string& text, float leftTwips, float topTwips, float widthTwips,
                        float heightTwips);

HWND CreateCommandButton(HWND form, int id, const std::string& caption, float leftTwips,
                         float topTwips, float widthTwips, float heightTwips, bool isDefault);

}  // namespace mirel::ui
