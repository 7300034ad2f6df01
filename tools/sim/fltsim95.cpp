// A stand-in for the simulator's executable in the sample simulator
// folder: it only says that it was started, and from where.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, folder);
  std::string text = std::string("The flight simulator would start here.\n\nCurrent folder: ") + folder;
  MessageBoxA(nullptr, text.c_str(), "Flight Simulator (sample)", MB_OK | MB_ICONINFORMATION);
  return 0;
}
