#pragma once
#include <string>

#include <windows.h>

namespace mirel::ui {

// A modal message box over the program's active window; style and answer
// are the Win32 numbers.
int ShowMessageBox(HWND owner, const std::string& text, unsigned style, const std::string& title);

}  // namespace mirel::ui
