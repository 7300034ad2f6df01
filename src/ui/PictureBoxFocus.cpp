// The picture box's keyboard: its focus among the controls, the keys that
// move and run it, and the dialog manager's questions.
#include <algorithm>

#include "ui/PictureBox.h"

namespace mirel::ui {
namespace {

bool KeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace

std::vector<LightControl*> PictureBox::Order() const {
  return focusOrder ? focusOrder() : std::vector<LightControl*>{};
}

int PictureBox::FocusedIndex(const std::vector<LightControl*>& order) const {
  auto it = std::find(order.begin(), order.end(), focused_);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

LightControl* PictureBox::FocusedControl() const {
  std::vector<LightControl*> order = Order();
  return FocusedIndex(order) < 0 ? nullptr : focused_;
}

bool PictureBox::FocusShown() const {
  return cuesShown_ && GetFocus() == Handle() && FocusedControl() != nullptr;
}

void PictureBox::InvalidateFocus() const {
  if (!focused_ || !Handle()) return;
  RECT frame = focused_->PixelRect();
  InvalidateRect(Handle(), &frame, FALSE);
}

void PictureBox::ShowCues() {
  if (cuesShown_) return;
  cuesShown_ = true;
  // Tells the window's other controls too that the keyboard is in use.
  SendMessageA(GetAncestor(Handle(), GA_ROOT), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  InvalidateFocus();
}

void PictureBox::OnUiState(WPARAM change) {
  if (!(HIWORD(change) & UISF_HIDEFOCUS)) return;
  if (LOWORD(change) == UIS_SET) cuesShown_ = false;
  if (LOWORD(change) == UIS_CLEAR) cuesShown_ = true;
  InvalidateFocus();
}

bool PictureBox::InOrder(const LightControl& control) const {
  std::vector<LightControl*> order = Order();
  return std::find(order.begin(), order.end(), &control) != order.end();
}

void PictureBox::SetFocused(LightControl* control) {
  InvalidateFocus();
  focused_ = control;
  InvalidateFocus();
}

bool PictureBox::FocusControl(LightControl& control) {
  if (!InOrder(control)) return false;
  if (GetFocus() != Handle()) SetFocus(Handle());
  ShowCues();
  SetFocused(&control);
  if (onFocus) onFocus(control);
  return true;
}

bool PictureBox::MoveFocus(int step) {
  std::vector<LightControl*> order = Order();
  if (order.empty()) return false;
  int count = static_cast<int>(order.size());
  int index = FocusedIndex(order);
  int target = index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
  return FocusControl(*order[static_cast<size_t>(target)]);
}

void PictureBox::RunFocused() {
  LightControl* control = FocusedControl();
  if (!control || held_) return;
  if (onFocus) onFocus(*control);
  if (control->Visible() && control->onClick) control->onClick();
}

bool PictureBox::TakesTabOnward(bool backwards) const {
  // Tab leaves for the window's next control after the last area, as from
  // any control; with no other control it goes round the areas.
  HWND next = GetNextDlgTabItem(GetAncestor(Handle(), GA_ROOT), Handle(), backwards);
  if (!next || next == Handle()) return true;
  std::vector<LightControl*> order = Order();
  int index = FocusedIndex(order);
  if (order.empty()) return false;
  if (index < 0) return true;
  return backwards ? index > 0 : index + 1 < static_cast<int>(order.size());
}

LRESULT PictureBox::DialogCode(const MSG* message) const {
  if (!focusOrder || held_) return 0;
  LRESULT code = DLGC_WANTARROWS;
  if (message && message->message == WM_KEYDOWN) {
    if (message->wParam == VK_TAB && TakesTabOnward(KeyDown(VK_SHIFT))) code |= DLGC_WANTTAB;
    // Enter runs the focused area, not a default button of the window.
    if (message->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
  }
  return code;
}

bool PictureBox::OnKeyDown(WPARAM key, LPARAM flags) {
  if (held_ || !focusOrder) return false;
  bool repeated = (flags & (1L << 30)) != 0;
  std::vector<LightControl*> order = Order();
  switch (key) {
    case VK_TAB: return MoveFocus(KeyDown(VK_SHIFT) ? -1 : 1);
    case VK_RIGHT:
    case VK_DOWN: return MoveFocus(1);
    case VK_LEFT:
    case VK_UP: return MoveFocus(-1);
    case VK_HOME: return !order.empty() && FocusControl(*order.front());
    case VK_END: return !order.empty() && FocusControl(*order.back());
    case VK_RETURN: {
      // A held key repeats: one command for one press.
      if (!repeated) RunFocused();
      return true;
    }
    case VK_SPACE: {
      // As on a button, the command runs when the bar comes up.
      if (!repeated) spaceDown_ = true;
      return true;
    }
    default: return false;
  }
}

void PictureBox::OnSetFocus() {
  // Come by Tab from another control, the focus goes to the first area,
  // or by Shift+Tab to the last; otherwise it stays where it was.
  if (!held_ && KeyDown(VK_TAB)) {
    std::vector<LightControl*> order = Order();
    if (!order.empty()) FocusControl(KeyDown(VK_SHIFT) ? *order.back() : *order.front());
  }
  InvalidateFocus();
  RecheckPointer();
}

}  // namespace mirel::ui
