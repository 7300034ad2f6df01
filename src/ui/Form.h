#pragma once
// A top-level window measured in twips, the unit its layout is drawn in,
// so that a design size converts at the screen's own pixels per inch.
// Positions and sizes are the outer window's, frame included.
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

  void Show();
  void Hide();
  bool Visible() const;

  // Shows the form and runs its own message loop until it is hidden; the
  // owner takes no input meanwhile.
  void ShowModal(HWND owner);

 protected:
  // Creates the form hidden, centred nowhere in particular; the caller's
  // load step places it.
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

 private:
  RECT Bounds() const;
};

}  // namespace mirel::ui
