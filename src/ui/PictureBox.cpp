#include "ui/PictureBox.h"

#include <windowsx.h>

#include "common/Failure.h"
#include "platform/Win32Error.h"
#include "ui/Screen.h"

namespace mirel::ui {

void PictureBox::Create(HWND form, float leftTwips, float topTwips, float widthTwips,
                        float heightTwips) {
  CreateWindowOf("MirelPictureBox", WS_EX_CLIENTEDGE, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, "",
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
    case WM_LBUTTONDOWN: {
      OnButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    }
    case WM_LBUTTONUP: {
      OnButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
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
    BitBlt(screen, 0, 0, client.right, client.bottom, buffer.Get(), 0, 0, SRCCOPY);
  }
  EndPaint(Handle(), &paint);
}

void PictureBox::OnMouseMove(int x, int y) {
  LightControl* control = ControlAt(x, y);
  if (control) {
    if (control->onMouseMove) control->onMouseMove(static_cast<float>(x), static_cast<float>(y));
    return;
  }
  if (onMouseMove) onMouseMove(static_cast<float>(x), static_cast<float>(y));
}

void PictureBox::OnButtonDown(int x, int y) {
  pressed_ = ControlAt(x, y);
  SetCapture(Handle());
}

void PictureBox::OnButtonUp(int x, int y) {
  LightControl* pressed = pressed_;
  pressed_ = nullptr;
  ReleaseCapture();
  // A click is a press and a release on the same visible control.
  if (pressed && pressed == ControlAt(x, y) && pressed->onClick) pressed->onClick();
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
