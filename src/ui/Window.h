#pragma once
// The one window thunk: the object is stored with its window at
// WM_NCCREATE and every later message reaches HandleMessage.
#include <windows.h>

namespace mirel::ui {

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return hwnd_; }

 protected:
  // Registers the class on first use and creates the window; throws a
  // Failure when the system refuses.
  void CreateWindowOf(const char* className, DWORD exStyle, DWORD style, const char* title,
                      int x, int y, int width, int height, HWND parent, HMENU id = nullptr);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

}  // namespace mirel::ui
