#pragma once
// A picture box: a bordered child window that shows a bitmap at its own
// size and draws windowless controls over it. Its inner coordinates are
// pixels from the inner top left corner. Pointer movement and clicks go to
// the topmost visible control under the pointer, and to the picture box's
// own handlers only where none lies.
#include <functional>
#include <string>
#include <vector>

#include "ui/Gdi.h"
#include "ui/LightControl.h"
#include "ui/Window.h"

namespace mirel::ui {

class PictureBox : public Window {
 public:
  // Placed on its form at design twips, as the platform places it.
  void Create(HWND form, float leftTwips, float topTwips, float widthTwips, float heightTwips);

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

  std::function<void(float x, float y)> onMouseMove;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void OnMouseMove(int x, int y);
  void OnButtonDown(int x, int y);
  void OnButtonUp(int x, int y);

  UniqueBitmap picture_;
  std::vector<LightControl*> controls_;
  LightControl* pressed_ = nullptr;
};

// Loads a bitmap file; a file that holds no readable bitmap raises the
// "Invalid picture" failure.
UniqueBitmap LoadBitmapFile(const std::string& path);
// A bitmap compiled into the program.
UniqueBitmap LoadBitmapResource(int id);

}  // namespace mirel::ui
