#include "ui/PictureBox.h"

#include <windowsx.h>

#include "common/Failure.h"
#include "platform/Win32Error.h"
#include "ui/Pointer.h"
#include "ui/Screen.h"

namespace mirel::ui {
namespace {

// Posted to itself: is the pointer still over the picture box? Asked once
// the picture box can act again, after a modal window or a command.
constexpr UINT kRecheckPointer = WM_USER + 1;

}  // namespace

void PictureBox::Create(HWND form, float leftTwips, float topTwips, float widthTwips,
                        float heightTwips, bool tabStop) {
  CreateWindowOf("MirelPictureBox", WS_EX_CLIENTEDGE,
                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (tabStop ? WS_TABSTOP : 0), "",
                 TwipsToPixelsX(leftTwips), TwipsToPixelsY(topTwips), TwipsToPixelsX(widthTwips),
                 TwipsToPixelsY(heightTwips), form);
}

void PictureBox::AddControl(LightControl& control) {
  controls_.push_back(&control);
  control.AttachTo(Handle());
}

void PictureBox::SetPicture(UniqueBitmap bitmap) {
  picture_ = std::move(bitmap);
  BITMAP info{};
  if (picture_ && GetObjectA(picture_.Get(), sizeof info, &info)) {
    // The border lies outside the client area: add it to the picture's size.
    RECT outer{0, 0, info.bmWidth, info.bmHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(Handle(), nullptr, FALSE);
}

int PictureBox::WidthPixels() const {
  RECT r{};
  GetWindowRect(Handle(), &r);
  return r.right - r.left;
}

int PictureBox::HeightPixels() const {
  RECT r{};
  GetWindowRect(Handle(), &r);
  return r.bottom - r.top;
}

LightControl* PictureBox::ControlAt(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    LightControl* control = *it;
    if (!control->Visible()) continue;
    RECT r = control->PixelRect();
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return control;
  }
  return nullptr;
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      return 1;  // painted whole in WM_PAINT, so nothing flickers
    }
    case WM_PAINT: {
      OnPaint();
      return 0;
    }
    case WM_MOUSEMOVE: {
      OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    }
    // The class takes double clicks; a quick second click is one more press
    // on the areas, not something else.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      OnButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    }
    case WM_LBUTTONUP: {
      OnButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    }
    case WM_MOUSELEAVE: {
      trackingLeave_ = false;
      PointerMaybeLeft();
      return 0;
    }
    case kRecheckPointer: {
      PointerMaybeLeft();
      return 0;
    }
    case kTakeUpReset: {
      OnTakeUpReset();
      return 0;
    }
    case kNotifyFocus: {
      NotifyFocus();
      return 0;
    }
    case WM_GETOBJECT: {
      // The areas drawn here are the window's commands, and the window
      // answers for them: a screen reader that asks the focused picture is
      // given the window's tree.
      if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        LRESULT answer = SendMessageA(GetParent(Handle()), WM_GETOBJECT, wParam, lParam);
        if (answer) return answer;
      }
      return Window::HandleMessage(message, wParam, lParam);
    }
    case WM_SETCURSOR: {
      if (LOWORD(lParam) == HTCLIENT && OnSetCursor()) return TRUE;
      return Window::HandleMessage(message, wParam, lParam);
    }
    case WM_GETDLGCODE: {
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    }
    case WM_KEYDOWN: {
      if (OnKeyDown(wParam, lParam)) return 0;
      return Window::HandleMessage(message, wParam, lParam);
    }
    case WM_KEYUP: {
      if (wParam == VK_SPACE && spaceDown_) {
        spaceDown_ = false;
        RunFocused();
        return 0;
      }
      return Window::HandleMessage(message, wParam, lParam);
    }
    case WM_SETFOCUS: {
      OnSetFocus();
      return 0;
    }
    case WM_KILLFOCUS: {
      spaceDown_ = false;
      InvalidateFocus();
      return 0;
    }
    case WM_UPDATEUISTATE: {
      OnUiState(wParam);
      return Window::HandleMessage(message, wParam, lParam);
    }
    default: {
      return Window::HandleMessage(message, wParam, lParam);
    }
  }
}

void PictureBox::OnPaint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(Handle(), &paint);
  RECT client{};
  GetClientRect(Handle(), &client);
  UniqueMemoryDc buffer(CreateCompatibleDC(screen));
  UniqueBitmap canvas(CreateCompatibleBitmap(screen, client.right, client.bottom));
  // Without its buffer (the system is out of GDI objects) a paint draws
  // nothing: a failure cannot leave a window procedure, and drawing
  // straight to the screen would flicker.
  if (buffer && canvas) {
    SelectedObject selectedCanvas(buffer.Get(), canvas.Get());
    FillRect(buffer.Get(), &client, GetSysColorBrush(COLOR_BTNFACE));
    UniqueMemoryDc source(picture_ ? CreateCompatibleDC(screen) : nullptr);
    if (source) {
      SelectedObject selectedPicture(source.Get(), picture_.Get());
      BITMAP info{};
      if (GetObjectA(picture_.Get(), sizeof info, &info)) {
        BitBlt(buffer.Get(), 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
      }
    }
    for (const LightControl* control : controls_) {
      if (control->Visible()) control->Paint(buffer.Get());
    }
    if (FocusShown()) {
      // Two pixels wide: one dotted line is easily lost in a picture.
      RECT frame = focused_->PixelRect();
      DrawFocusRect(buffer.Get(), &frame);
      InflateRect(&frame, -1, -1);
      DrawFocusRect(buffer.Get(), &frame);
    }
    BitBlt(screen, 0, 0, client.right, client.bottom, buffer.Get(), 0, 0, SRCCOPY);
  }
  EndPaint(Handle(), &paint);
}

void PictureBox::OnMouseMove(int x, int y) {
  if (!trackingLeave_) TrackLeave();
  // The system also sends a movement when only the windows changed under a
  // pointer at rest (a box closed, a screen built); only a pointer that
  // moved takes the keyboard's focus along.
  POINT screen{x, y};
  ClientToScreen(Handle(), &screen);
  pointerMoved_ = screen.x != lastPointer_.x || screen.y != lastPointer_.y;
  lastPointer_ = screen;
  if (held_) return;
  hoverShown_ = true;
  LightControl* control = ControlAt(x, y);
  if (control) {
    if (control->onMouseMove) control->onMouseMove(static_cast<float>(x), static_cast<float>(y));
    return;
  }
  if (onMouseMove) onMouseMove(static_cast<float>(x), static_cast<float>(y));
}

void PictureBox::OnButtonDown(int x, int y) {
  // A click gives the focus, as it does to a button: the keyboard goes on
  // from the control clicked.
  if ((GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_TABSTOP) && GetFocus() != Handle()) SetFocus(Handle());
  pressed_ = held_ ? nullptr : ControlAt(x, y);
  if (pressed_ && InOrder(*pressed_)) {
    resetPending_ = false;
    SetFocused(pressed_);
    NotifyFocus();
  }
  SetCapture(Handle());
}

void PictureBox::OnButtonUp(int x, int y) {
  LightControl* pressed = pressed_;
  pressed_ = nullptr;
  ReleaseCapture();
  // A click is a press and a release on the same visible control.
  if (pressed && !held_ && pressed == ControlAt(x, y) && pressed->onClick) pressed->onClick();
}

bool PictureBox::OnSetCursor() {
  // The hourglass of a long command wins over everything.
  if (held_ || ProgramPointer() == PointerShape::Hourglass) return false;
  POINT point{};
  if (!GetCursorPos(&point) || !ScreenToClient(Handle(), &point)) return false;
  LightControl* control = ControlAt(point.x, point.y);
  if (!control || !control->onClick) return false;
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  return true;
}

void PictureBox::RecheckPointer() { PostMessageA(Handle(), kRecheckPointer, 0, 0); }

void PictureBox::TrackLeave() {
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
  trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

bool PictureBox::AcceptsInput() const {
  return !held_ && IsWindowEnabled(Handle()) && IsWindowEnabled(GetAncestor(Handle(), GA_ROOT));
}

void PictureBox::PointerMaybeLeft() {
  // A leave that comes while a modal window or a command holds the window
  // is kept for later: the command's windows may have taken the pointer
  // away only for a while.
  if (!hoverShown_ || !AcceptsInput()) return;
  POINT point{};
  if (GetCursorPos(&point) && WindowFromPoint(point) == Handle()) {
    RECT client{};
    GetClientRect(Handle(), &client);
    ScreenToClient(Handle(), &point);
    if (PtInRect(&client, point)) {
      TrackLeave();
      return;
    }
  }
  hoverShown_ = false;
  if (onMouseLeave) onMouseLeave();
}

void PictureBox::HoldInput(bool held) {
  held_ = held;
  if (!held && Handle()) RecheckPointer();
}

UniqueBitmap LoadBitmapFile(const std::string& path) {
  HANDLE image = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                            LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (!image) throw Failure(ErrorCode::InvalidPicture, path);
  return UniqueBitmap(static_cast<HBITMAP>(image));
}

UniqueBitmap LoadBitmapResource(int id) {
  HANDLE image = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                            LR_CREATEDIBSECTION);
  if (!image) ThrowLastError("loading bitmap resource " + std::to_string(id));
  return UniqueBitmap(static_cast<HBITMAP>(image));
}

}  // namespace mirel::ui
