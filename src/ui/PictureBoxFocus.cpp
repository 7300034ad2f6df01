// The picture box's keyboard: its focus among the controls, the keys that
// move and run it, and the dialog manager's questions.
#include <algorithm>

#include "ui/PictureBox.h"

namespace mirel::ui {
namespace {

bool KeyDown(int key) { return GetKeyState(key) < 0; }

using Items = std::vector<PictureBox::FocusItem>;

// The first item of the stop that holds item i, and one past its last.
size_t StopStart(const Items& items, size_t i) {
  while (i > 0 && items[i - 1].group == items[i].group) --i;
  return i;
}
size_t StopEnd(const Items& items, size_t i) {
  while (i + 1 < items.size() && items[i + 1].group == items[i].group) ++i;
  return i + 1;
}
// Where the stop that starts at item i is entered: its item marked so, or
// its first.
size_t EntryOf(const Items& items, size_t start) {
  for (size_t k = start; k < StopEnd(items, start); ++k) {
    if (items[k].entry) return k;
  }
  return start;
}

}  // namespace

PictureBox::Items PictureBox::Order() const { return focusOrder ? focusOrder() : Items{}; }

int PictureBox::FocusedIndex(const Items& order) const {
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i].control == focused_) return static_cast<int>(i);
  }
  return -1;
}

LightControl* PictureBox::FocusedControl() const {
  Items order = Order();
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
  Items order = Order();
  return std::any_of(order.begin(), order.end(), [&](const FocusItem& item) { return item.control == &control; });
}

void PictureBox::SetFocused(LightControl* control) {
  InvalidateFocus();
  focused_ = control;
  InvalidateFocus();
}

void PictureBox::NotifyFocus() const {
  LightControl* focused = FocusedControl();
  if (focused && GetFocus() == Handle() && onFocusNotify) onFocusNotify(*focused);
}

void PictureBox::NotePointer() {
  POINT now{};
  if (GetCursorPos(&now)) lastPointer_ = now;
}

bool PictureBox::FocusControl(LightControl& control) {
  if (!InOrder(control)) return false;
  resetPending_ = false;
  NotePointer();
  if (GetFocus() != Handle()) SetFocus(Handle());
  ShowCues();
  SetFocused(&control);
  if (onFocus) onFocus(control);
  NotifyFocus();
  return true;
}

void PictureBox::FollowPointer(LightControl& control) {
  if (!pointerMoved_ || focused_ == &control || !InOrder(control)) return;
  resetPending_ = false;
  SetFocused(&control);
  NotifyFocus();
}

void PictureBox::ResetFocus() {
  SetFocused(nullptr);
  resetPending_ = true;
  NotePointer();
  // Taken up once whoever builds the screen has done so: until then the
  // order may still be the last screen's.
  if (Handle()) PostMessageA(Handle(), kTakeUpReset, 0, 0);
}

void PictureBox::FocusFirst() {
  resetPending_ = false;
  Items order = Order();
  if (order.empty()) return;
  LightControl* first = order[EntryOf(order, 0)].control;
  SetFocused(first);
  // Shown as the keyboard shows a focus only once the keyboard is in use;
  // until then the focus waits there unseen, as a dialog's first control's
  // does, and Enter runs it.
  if (cuesShown_ && onFocus) onFocus(*first);
}

void PictureBox::OnTakeUpReset() {
  if (!resetPending_ || GetFocus() != Handle()) return;
  FocusFirst();
  NotifyFocus();
}

bool PictureBox::MoveStop(int step) {
  Items order = Order();
  if (order.empty()) return false;
  int index = FocusedIndex(order);
  size_t target = 0;
  if (index < 0) {
    target = step > 0 ? EntryOf(order, 0) : EntryOf(order, StopStart(order, order.size() - 1));
  } else if (step > 0) {
    size_t next = StopEnd(order, static_cast<size_t>(index));
    target = EntryOf(order, next == order.size() ? 0 : next);
  } else {
    size_t start = StopStart(order, static_cast<size_t>(index));
    target = EntryOf(order, StopStart(order, start == 0 ? order.size() - 1 : start - 1));
  }
  return FocusControl(*order[target].control);
}

bool PictureBox::MoveInStop(int step) {
  Items order = Order();
  int index = FocusedIndex(order);
  if (index < 0) return MoveStop(step);
  size_t start = StopStart(order, static_cast<size_t>(index));
  int size = static_cast<int>(StopEnd(order, start) - start);
  // A control alone in its stop: the arrows go on to the next stop, as Tab
  // does, so that they reach every control.
  if (size < 2) return MoveStop(step);
  int within = ((index - static_cast<int>(start) + step) % size + size) % size;
  return FocusControl(*order[start + static_cast<size_t>(within)].control);
}

bool PictureBox::FocusEnd(bool last) {
  Items order = Order();
  if (order.empty()) return false;
  return FocusControl(*order[EntryOf(order, last ? StopStart(order, order.size() - 1) : 0)].control);
}

void PictureBox::RunFocused() {
  LightControl* control = FocusedControl();
  if (!control || held_) return;
  if (onFocus) onFocus(*control);
  if (control->Visible() && control->onClick) control->onClick();
}

bool PictureBox::TakesTabOnward(bool backwards) const {
  // Tab leaves for the window's next control after the last stop, as from
  // any control; with no other control it goes round the stops.
  HWND next = GetNextDlgTabItem(GetAncestor(Handle(), GA_ROOT), Handle(), backwards);
  if (!next || next == Handle()) return true;
  Items order = Order();
  int index = FocusedIndex(order);
  if (order.empty()) return false;
  if (index < 0) return true;
  return backwards ? StopStart(order, static_cast<size_t>(index)) > 0
                   : StopEnd(order, static_cast<size_t>(index)) < order.size();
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
  // Until the keyboard is used the focus stands unseen; the first key that
  // goes forward shows it where it stands, so that the first Tab lands on
  // the screen's first area rather than past it.
  bool forward = (key == VK_TAB && !KeyDown(VK_SHIFT)) || key == VK_RIGHT || key == VK_DOWN;
  if (forward && !cuesShown_) {
    if (LightControl* focused = FocusedControl()) return FocusControl(*focused);
  }
  switch (key) {
    case VK_TAB: return MoveStop(KeyDown(VK_SHIFT) ? -1 : 1);
    case VK_RIGHT:
    case VK_DOWN: return MoveInStop(1);
    case VK_LEFT:
    case VK_UP: return MoveInStop(-1);
    case VK_HOME: return FocusEnd(false);
    case VK_END: return FocusEnd(true);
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
  // Come by Tab from another control, the focus goes to the first stop,
  // or by Shift+Tab to the last; a new screen's focus goes to its first
  // stop; otherwise it stays where it was.
  if (!held_ && KeyDown(VK_TAB) && !Order().empty()) {
    FocusEnd(KeyDown(VK_SHIFT));
  } else if (resetPending_) {
    FocusFirst();
  }
  InvalidateFocus();
  // Told once the system has told of the picture box itself: a screen
  // reader then hears the area that has the focus, not the picture.
  PostMessageA(Handle(), kNotifyFocus, 0, 0);
  RecheckPointer();
}

}  // namespace mirel::ui
