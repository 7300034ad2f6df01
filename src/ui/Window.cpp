/*
 * Ties a C++ object to one Win32 window until either goes. CreateWindowOf passes the object as the
 * creation parameter, WindowProc finds it again in the window's user data, and the virtual
 * HandleMessage lets derived classes act first and fall back to the defaults here.
 */
#include "ui/Window.h"

#include "platform/Win32Error.h"
#include "ui/Pointer.h"
#include "ui/ProgramIcon.h"

namespace mirel::ui {

Window::~Window() {
  if (hwnd_) {
    // Messages sent during DestroyWindow must not reach an object whose derived part is already
    // gone; with the pointer cleared they go to DefWindowProcA.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

void Window::CreateWindowOf(const char* className, DWORD exStyle, DWORD style, const char* title,
                            int x, int y, int width, int height, HWND parent, HMENU id) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExA(instance, className, &existing)) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &Window::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MRLAUNCH));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    if (!RegisterClassExA(&windowClass)) ThrowLastError(std::string("registering ") + className);
  }
  HWND created = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent,
                                 id, instance, this);
  if (!created) ThrowLastError(std::string("creating the window ") + className);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && ProgramPointer() == PointerShape::Hourglass) {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    return TRUE;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* self = nullptr;
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    self = static_cast<Window*>(create->lpCreateParams);
    // Set before CreateWindowExA returns, since HandleMessage already needs the handle for
    // messages sent during creation.
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  }
  // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE has stored the object.
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    LRESULT result = self->HandleMessage(message, wParam, lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    // A parent may destroy the window first; the null handle keeps the destructor from destroying
    // it again.
    self->hwnd_ = nullptr;
    return result;
  }
  return self->HandleMessage(message, wParam, lParam);
}

}  // namespace mirel::ui
