#pragma once
// A name (and a role) for a standard control that has no text of its own
// to be read by, such as a list: its object is the system's with those two
// answers changed, and a list's value its selected row and a progress
// bar's the share done where the system gives none, so that what it draws
// and does stays the system's.
// Windows would take the same from an IAccPropServices annotation, but
// Wine's oleacc does not implement that service.
#include <windows.h>

#include <oleacc.h>

#include <string>

namespace mirel::ui {

// Name empty: the system's name (the control's text) stays. The control
// keeps the name until it is destroyed.
void SetAccessibleName(HWND control, const std::string& name, LONG role);

}  // namespace mirel::ui
