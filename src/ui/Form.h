#pragma once
// A top-level window measured in twips, the unit its layout is drawn in,
// so that a design size converts at the screen's own pixels per inch.
// Positions and sizes are the outer window's, frame included; the frame
// itself is never a number of the layout but the system's, for the
// window's own style, since captions and borders differ from one system,
// theme and DPI to the next.
#include <string>

#include "ui/Window.h"

namespace mirel::ui {

class Form : public Window {
 public:
  void SetCaption(const std::string& caption);
  std::string Caption() const;

  float LeftTwips() const;
  float TopTwips() const;
  float WidthTwips() const;
  float HeightTwips() const;
  void MoveTwips(float left, float top);
  void SizeTwips(float width, float height);
  // Gives the window the outer size whose client area is that many pixels,
  // with the frame of its style at the metrics in force. It keeps its place.
  void SizeClientPixels(int width, int height);

  void Show();
  // Hides the form; in a modal showing it first gives the owner its input
  // back, whichever way out the user took.
  void Hide();
  bool Visible() const;

  // Shows the form and runs its own message loop until it is hidden; the
  // owner takes no input meanwhile.
  void ShowModal(HWND owner);

  ~Form() override;

 protected:
  // Creates the form hidden, centred nowhere in particular; the caller's
  // load step places it. The design size is taken as the client area, and
  // the system's frame for the style is added around it: only read that
  // way do the layouts hold their own controls (the chooser's buttons end
  // as far above its design height as its drive list starts below the top).
  void CreateForm(const char* className, DWORD style, DWORD exStyle, const char* caption,
                  float widthTwips, float heightTwips, HWND owner);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  virtual void OnResize() {}
  // The user asked to close the window; the default hides it.
  virtual void OnClose() { Hide(); }
  virtual void OnCommand(int /*id*/, int /*notification*/, HWND /*control*/) {}
  // A modal form's chance to take a message before dialog navigation does;
  // true when it was handled.
  virtual bool PreTranslate(const MSG& /*message*/) { return false; }
  // The control that takes the keyboard focus when the form is first
  // activated; none leaves the focus with the form itself.
  virtual HWND InitialFocus() const { return nullptr; }
  // The next activation gives the focus to InitialFocus again, not to the
  // control that had it when the form was last left.
  void ForgetFocus() { focusedControl_ = nullptr; }

 private:
  RECT Bounds() const;
  void EnableModalOwner();
  // As a dialog does: the control that had the focus gets it back when
  // the form is activated again, after a message box or another window.
  void OnActivate(bool active);
  void OnNextControl(WPARAM target, bool byHandle);

  HWND modalOwner_ = nullptr;  // disabled by this form's modal showing
  HWND focusedControl_ = nullptr;
};

// The outer size of a window of that style whose client area is that many
// pixels, at the metrics in force.
SIZE OuterSizeFor(DWORD style, DWORD exStyle, int clientWidth, int clientHeight);

}  // namespace mirel::ui
