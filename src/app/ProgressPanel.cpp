#include "app/ProgressPanel.h"

#include <algorithm>

#include "ui/ChildControls.h"
#include "ui/Form.h"
#include "ui/Screen.h"

namespace mirel {
namespace {

constexpr DWORD kStyle = WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// Tab and the dialog keys reach the Cancel button inside it.
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

// The client area's layout in twips. The picture under the panel keeps its
// own pixels at every DPI while the panel grows with the text, so the
// panel's width is held inside the picture, kGapPixels from its edges, and
// the name and the bar take what is left beside the margins and the button.
constexpr float kWidth = 4800;
constexpr float kHeight = 915;
constexpr float kMargin = 120;
constexpr float kTextTop = 105;
constexpr float kTextHeight = 255;
constexpr float kButtonTop = 450;
constexpr float kButtonWidth = 1125;
constexpr float kButtonHeight = 345;
constexpr float kBarTop = 480;
constexpr float kBarHeight = 285;
constexpr int kGapPixels = 8;

constexpr int kTextId = 1;
constexpr int kBarId = 2;

// Steps of the bar: finer than any width it is drawn at.
constexpr int kBarSteps = 1000;

int BarPosition(uint64_t done, uint64_t total) {
  if (total == 0) return 0;
  if (done >= total) return kBarSteps;
  return static_cast<int>(done * kBarSteps / total);
}

RECT InnerRectOn(HWND form, HWND picture) {
  RECT inner{};
  GetClientRect(picture, &inner);
  MapWindowPoints(picture, form, reinterpret_cast<POINT*>(&inner), 2);
  return inner;
}

}  // namespace

void ProgressPanel::Create(HWND form, HWND picture) {
  form_ = form;
  RECT inner = InnerRectOn(form, picture);
  SIZE frame = ui::OuterSizeFor(kStyle, kExStyle, 0, 0);
  SIZE outer = ui::OuterSizeFor(kStyle, kExStyle, ui::TwipsToPixelsX(kWidth), ui::TwipsToPixelsY(kHeight));
  outer.cx = std::min<LONG>(outer.cx, inner.right - inner.left - 2 * kGapPixels);
  outer.cy = std::min<LONG>(outer.cy, inner.bottom - inner.top - 2 * kGapPixels);
  CreateWindowOf("MirelProgressPanel", kExStyle, kStyle, "", 0, 0, outer.cx, outer.cy, form);

  const float width = static_cast<float>(outer.cx - frame.cx) * ui::TwipsPerPixelX();
  text_ = ui::CreateTextLine(Handle(), kTextId, kMargin, kTextTop, width - 2 * kMargin, kTextHeight);
  bar_ = ui::CreateProgressBar(Handle(), kBarId, kMargin, kBarTop, width - 3 * kMargin - kButtonWidth, kBarHeight,
                               kBarSteps);
  cancel_ = ui::CreateCommandButton(Handle(), IDCANCEL, "Cancel", width - kMargin - kButtonWidth, kButtonTop,
                                    kButtonWidth, kButtonHeight, true);
}

void ProgressPanel::PlaceOver(HWND picture, int width, int height) {
  RECT inner = InnerRectOn(form_, picture);
  int left = inner.left + (inner.right - inner.left - width) / 2;
  int top = inner.bottom - kGapPixels - height;
  // On top of the picture box, which leaves its siblings' places alone.
  SetWindowPos(Handle(), HWND_TOP, left, top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void ProgressPanel::Begin(HWND form, HWND picture, uint64_t totalBytes) {
  if (!Handle()) Create(form, picture);
  totalBytes_ = totalBytes;
  cancelRequested_ = false;
  fileName_.clear();
  barPosition_ = 0;
  SetWindowTextA(text_, "");
  ui::SetProgressPosition(bar_, 0);
  EnableWindow(cancel_, TRUE);
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  PlaceOver(picture, outer.right - outer.left, outer.bottom - outer.top);
  busy_ = true;
  focusBefore_ = GetFocus();
  // Only in the active window: the keyboard of another program stays its own.
  if (GetActiveWindow() == form_) SetFocus(cancel_);
  UpdateWindow(Handle());
}

void ProgressPanel::Show(const std::string& fileName, uint64_t bytesDone) {
  if (busy_) {
    if (fileName != fileName_) {
      fileName_ = fileName;
      SetWindowTextA(text_, fileName.c_str());
    }
    int position = BarPosition(bytesDone, totalBytes_);
    if (position != barPosition_) {
      barPosition_ = position;
      ui::SetProgressPosition(bar_, position);
    }
  }
  HandleWaitingMessages();
}

void ProgressPanel::End() {
  if (!busy_) return;
  busy_ = false;
  ShowWindow(Handle(), SW_HIDE);
  HWND back = focusBefore_ && IsWindow(focusBefore_) ? focusBefore_ : form_;
  focusBefore_ = nullptr;
  if (GetActiveWindow() == form_) SetFocus(back);
}

void ProgressPanel::RequestCancel() {
  if (!busy_ || cancelRequested_) return;
  cancelRequested_ = true;
  // The greyed button shows that the request was taken while the work
  // takes back what it did. The keyboard leaves it first: a disabled
  // window's keys would be lost, Alt+F4 among them.
  if (GetFocus() == cancel_) SetFocus(form_);
  EnableWindow(cancel_, FALSE);
}

void ProgressPanel::HandleWaitingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the loop that owns it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // Escape anywhere in the main window, wherever the keyboard is: after
    // the user came back from another program it may be on the form.
    bool inMainWindow = message.hwnd == form_ || IsChild(form_, message.hwnd);
    if (busy_ && inMainWindow && message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
      RequestCancel();
      continue;
    }
    if (Handle() && IsDialogMessageA(Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

LRESULT ProgressPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // The button, or Escape through the dialog keys.
      if (LOWORD(wParam) == IDCANCEL) RequestCancel();
      return 0;
    }
    case WM_SETCURSOR: {
      // The arrow over what still answers, while the hourglass stands over
      // the picture. The button's own handling asks the panel first, so the
      // form, which would give the hourglass, is never asked.
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return TRUE;
    }
    default: {
      return Window::HandleMessage(message, wParam, lParam);
    }
  }
}

}  // namespace mirel
