#include "ui/Form.h"

#include <vector>

#include "ui/Screen.h"

namespace mirel::ui {

SIZE OuterSizeFor(DWORD style, DWORD exStyle, int clientWidth, int clientHeight) {
  RECT outer{0, 0, clientWidth, clientHeight};
  // Only fails for a style it cannot know; the client size is then the
  // best guess there is.
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

void Form::CreateForm(const char* className, DWORD style, DWORD exStyle, const char* caption,
                      float widthTwips, float heightTwips, HWND owner) {
  SIZE outer = OuterSizeFor(style, exStyle, TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
  CreateWindowOf(className, exStyle, style, caption, 0, 0, outer.cx, outer.cy, owner);
}

Form::~Form() { EnableModalOwner(); }

void Form::SetCaption(const std::string& caption) { SetWindowTextA(Handle(), caption.c_str()); }

std::string Form::Caption() const {
  int length = GetWindowTextLengthA(Handle());
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(Handle(), text.data(), length + 1);
  return std::string(text.data());
}

RECT Form::Bounds() const {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  return rect;
}

float Form::LeftTwips() const { return static_cast<float>(Bounds().left) * TwipsPerPixelX(); }
float Form::TopTwips() const { return static_cast<float>(Bounds().top) * TwipsPerPixelY(); }
float Form::WidthTwips() const {
  RECT r = Bounds();
  return static_cast<float>(r.right - r.left) * TwipsPerPixelX();
}
float Form::HeightTwips() const {
  RECT r = Bounds();
  return static_cast<float>(r.bottom - r.top) * TwipsPerPixelY();
}

void Form::MoveTwips(float left, float top) {
  SetWindowPos(Handle(), nullptr, TwipsToPixelsX(left), TwipsToPixelsY(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SizeTwips(float width, float height) {
  SetWindowPos(Handle(), nullptr, 0, 0, TwipsToPixelsX(width), TwipsToPixelsY(height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SizeClientPixels(int width, int height) {
  // The style is read back from the window, not remembered, so that the
  // frame is the one the system really draws.
  SIZE outer = OuterSizeFor(static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)),
                            static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)), width, height);
  SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  UpdateWindow(Handle());
}

void Form::Hide() {
  // Hidden while its owner is still disabled, the window would hand the
  // activation to some other program's window, since a disabled window
  // cannot take it; bringing the owner back afterwards may then be refused
  // as a theft of the foreground. Enabled first, the owner takes it.
  EnableModalOwner();
  ShowWindow(Handle(), SW_HIDE);
}

void Form::EnableModalOwner() {
  if (!modalOwner_) return;
  EnableWindow(modalOwner_, TRUE);
  modalOwner_ = nullptr;
}

bool Form::Visible() const { return IsWindowVisible(Handle()) != FALSE; }

void Form::ShowModal(HWND owner) {
  // An owner that is already disabled belongs to an outer modal showing,
  // which gives it back itself.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) {
    EnableWindow(owner, FALSE);
    modalOwner_ = owner;
  }
  Show();
  MSG message;
  while (Visible()) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) {
      // Hand the quit on to the loop that owns it.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got == -1) break;
    if (!PreTranslate(message) && !IsDialogMessageA(Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  // A loop ended by the program's end or a broken queue leaves the window
  // shown: it goes the same way as by a button, owner first.
  Hide();
  if (ownerWasEnabled && IsWindowVisible(owner)) SetForegroundWindow(owner);
}

void Form::OnActivate(bool active) {
  if (!active) {
    HWND focus = GetFocus();
    if (focus && IsChild(Handle(), focus)) focusedControl_ = focus;
    return;
  }
  HWND target = focusedControl_;
  // A control gone, hidden or disabled since cannot take it back.
  if (!target || !IsChild(Handle(), target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
    target = InitialFocus();
  }
  SetFocus(target ? target : Handle());
}

void Form::OnNextControl(WPARAM target, bool byHandle) {
  // What a dialog's own procedure does for the dialog manager's arrow keys,
  // which a plain window's default procedure leaves undone.
  HWND next = byHandle ? reinterpret_cast<HWND>(target)
                       : GetNextDlgTabItem(Handle(), GetFocus(), target != 0);
  if (next && IsChild(Handle(), next)) SetFocus(next);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: {
      // A form being minimized keeps the focus nowhere.
      if (HIWORD(wParam) != 0) return Window::HandleMessage(message, wParam, lParam);
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    }
    case WM_NEXTDLGCTL: {
      OnNextControl(wParam, LOWORD(lParam) != 0);
      return 0;
    }
    case WM_SIZE: {
      OnResize();
      return 0;
    }
    case WM_CLOSE: {
      OnClose();
      return 0;
    }
    case WM_COMMAND: {
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    }
    default: {
      return Window::HandleMessage(message, wParam, lParam);
    }
  }
}

}  // namespace mirel::ui
