#pragma once
// A picture box: a bordered child window that shows a bitmap at its own
// size and draws windowless controls over it. Its inner coordinates are
// pixels from the inner top left corner. Pointer movement and clicks go to
// the topmost visible control under the pointer, and to the picture box's
// own handlers only where none lies.
//
// Made a tab stop, it takes the keyboard focus and moves a focus of its own
// among the controls that focusOrder names, as a dialog among its controls:
// Tab and Shift+Tab from one stop to the next, where a stop is a control
// or a group of them entered at one of its own; the arrow keys among the
// controls of a group, and from a control alone on to the next stop; Home
// and End to the first and the last stop. Enter or Space runs the focused
// control as a click does. The focused control is framed by a focus
// rectangle while the picture box has the focus and the keyboard cues are
// shown, that is once the keyboard has been used in the window (the
// system's UI state).
#include <functional>
#include <string>
#include <vector>

#include "ui/Gdi.h"
#include "ui/LightControl.h"
#include "ui/Window.h"

namespace mirel::ui {

class PictureBox : public Window {
 public:
  struct FocusItem {
    LightControl* control;
    int group;   // neighbours of one group are one stop
    bool entry;  // where Tab enters the group; none marked: its first
  };

  // Placed on its form at design twips, as the platform places it.
  void Create(HWND form, float leftTwips, float topTwips, float widthTwips, float heightTwips,
              bool tabStop = false);

  // Controls in z-order: each later one lies over the earlier ones. The
  // picture box does not own them.
  void AddControl(LightControl& control);

  void SetPicture(UniqueBitmap bitmap);
  bool HasPicture() const { return static_cast<bool>(picture_); }

  // Outer size, border included.
  int WidthPixels() const;
  int HeightPixels() const;

  // The topmost visible control under an inner pixel, or nullptr.
  LightControl* ControlAt(int x, int y) const;

  // Gives the picture box the keyboard focus with that control focused,
  // and shows it through onFocus. A control that focusOrder does not name
  // now is refused (false).
  bool FocusControl(LightControl& control);
  // The focus moves to a control that the pointer has shown, and is not
  // shown again: what the pointer lit and named is what Enter runs. Only
  // while handling a movement that took the pointer to a new place since it
  // was last seen, or since the keyboard last moved the focus.
  void FollowPointer(LightControl& control);
  // A new set of controls: the focus goes to the first stop once the order
  // names them (a message later) and the picture box has the keyboard
  // focus, and is shown then only if the keyboard cues are.
  void ResetFocus();
  // The focused control while focusOrder still names it, else nullptr.
  LightControl* FocusedControl() const;
  // Whether the focus rectangle is drawn now: the picture box has the
  // keyboard focus, a control is focused and the keyboard cues are shown.
  bool FocusShown() const;
  // Runs the focused control as a click on it does: shown first through
  // onFocus, since only a shown image can be clicked, then its onClick.
  void RunFocused();

  // While held (a command is running), pointer and keys are not acted on;
  // when let go, whether the pointer is still there is checked again.
  void HoldInput(bool held);

  std::function<void(float x, float y)> onMouseMove;
  // The pointer has left the picture box's inner area: through an edge, or
  // under another window that came over it.
  std::function<void()> onMouseLeave;
  // The controls that take the keyboard's focus now, in order; asked afresh
  // each time, since what a screen offers changes.
  std::function<std::vector<FocusItem>()> focusOrder;
  // The focus came to a control by the keyboard: show it as the pointer
  // would.
  std::function<void(LightControl&)> onFocus;
  // The keyboard's focus is on this control now, however it came there,
  // and again each time the picture box takes the keyboard focus back: for
  // screen readers.
  std::function<void(LightControl&)> onFocusNotify;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Posted to itself: a reset of the focus to take up, and a focus to tell
  // of once the system has told of the picture box's own.
  static constexpr UINT kTakeUpReset = WM_USER + 2;
  static constexpr UINT kNotifyFocus = WM_USER + 3;

  void OnPaint();
  void OnMouseMove(int x, int y);
  void OnButtonDown(int x, int y);
  void OnButtonUp(int x, int y);
  bool OnSetCursor();
  LRESULT DialogCode(const MSG* message) const;
  bool OnKeyDown(WPARAM key, LPARAM flags);
  void OnSetFocus();
  void OnUiState(WPARAM change);
  void PointerMaybeLeft();
  void RecheckPointer();
  void TrackLeave();

  using Items = std::vector<FocusItem>;
  Items Order() const;
  bool InOrder(const LightControl& control) const;
  void SetFocused(LightControl* control);
  int FocusedIndex(const Items& order) const;
  // Tab's move to the next or the previous stop, round at the ends.
  bool MoveStop(int step);
  // The arrows' move within the focused control's group, round at its ends.
  bool MoveInStop(int step);
  bool FocusEnd(bool last);
  void FocusFirst();
  void OnTakeUpReset();
  void NotifyFocus() const;
  bool TakesTabOnward(bool backwards) const;
  void ShowCues();
  void InvalidateFocus() const;
  bool AcceptsInput() const;

  UniqueBitmap picture_;
  std::vector<LightControl*> controls_;
  LightControl* pressed_ = nullptr;
  LightControl* focused_ = nullptr;
  bool cuesShown_ = false;
  bool spaceDown_ = false;
  bool held_ = false;
  bool hoverShown_ = false;  // what the pointer lit may still show
  bool trackingLeave_ = false;
  bool resetPending_ = false;
  // Where the pointer was when last seen or when the keyboard last moved the
  // focus, in screen pixels, and whether its latest movement left that place.
  POINT lastPointer_{-32768, -32768};
  bool pointerMoved_ = true;
  void NotePointer();
};

// Loads a bitmap file; a file that holds no readable bitmap raises the
// "Invalid picture" failure.
UniqueBitmap LoadBitmapFile(const std::string& path);
// A bitmap compiled into the program.
UniqueBitmap LoadBitmapResource(int id);

}  // namespace mirel::ui
