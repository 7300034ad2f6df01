#include "ui/WindowPlacement.h"

#include "ui/Screen.h"

namespace mirel::ui {

void FitFormToPicture(Form& form, const PictureBox& picture) {
  // The picture box's right and bottom edges in the client area are the
  // client size the window needs; a fixed allowance for the frame would
  // cut the picture under any caption taller than the one it was made for.
  RECT box{};
  GetWindowRect(picture.Handle(), &box);
  MapWindowPoints(HWND_DESKTOP, form.Handle(), reinterpret_cast<POINT*>(&box), 2);
  form.SizeClientPixels(box.right, box.bottom);
}

void CentreFormOnScreen(Form& form) {
  form.MoveTwips((ScreenWidthTwips() - form.WidthTwips()) / 2.0f, form.TopTwips());
  form.MoveTwips(form.LeftTwips(), (ScreenHeightTwips() - form.HeightTwips()) / 2.0f);
}

void ScaleControlPosition(LightControl& control) {
  float factorX = TwipsPerPixelX() / kDesignTwipsPerPixel;
  float factorY = TwipsPerPixelY() / kDesignTwipsPerPixel;
  control.SetPosition(control.Left() * factorX, control.Top() * factorY);
}

}  // namespace mirel::ui
