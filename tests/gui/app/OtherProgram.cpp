// Another program beside the launcher: one ordinary window, captioned as
// given, that prints a line each time the system gives it the activation,
// so that a test sees even an activation that is taken away again at once.
// Usage: other_program.exe CAPTION
#include <windows.h>

#include <cstdio>

namespace {

int activations = 0;

LRESULT CALLBACK OtherWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: {
      if (LOWORD(wParam) != WA_INACTIVE) {
        std::printf("activated %d\n", ++activations);
        std::fflush(stdout);
      }
      return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_DESTROY: {
      PostQuitMessage(0);
      return 0;
    }
    default: {
      return DefWindowProcA(window, message, wParam, lParam);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = OtherWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "MirelOtherProgram";
  if (!RegisterClassA(&windowClass)) return 1;
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                                20, 300, 160, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
