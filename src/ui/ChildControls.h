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

// A line of text that the keyboard passes over; a text too long for it ends
// in an ellipsis.
HWND CreateTextLine(HWND form, int id, float leftTwips, float topTwips, float widthTwips,
                    float heightTwips);

// A progress bar from the common controls, which are loaded at its first
// making and not before; it runs from 0 to the number of steps given.
HWND CreateProgressBar(HWND form, int id, float leftTwips, float topTwips, float widthTwips,
                       float heightTwips, int steps);
void SetProgressPosition(HWND bar, int step);

}  // namespace mirel::ui
