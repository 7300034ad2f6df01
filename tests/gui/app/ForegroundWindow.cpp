// Prints the caption of the window that the system takes for the
// foreground (the active window of the whole desktop), as a program sees
// it, whatever the window manager shows.
#include <windows.h>

#include <cstdio>

int main() {
  char caption[256] = "";
  HWND foreground = GetForegroundWindow();
  if (foreground) GetWindowTextA(foreground, caption, sizeof caption);
  std::printf("%s\n", caption);
  return 0;
}
