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

void ScaleControlPosition(HWND childWindow) {
  RECT rect{};
  GetWindowRect(childWindow, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(childWindow), reinterpret_cast<POINT*>(&rect), 2);
  // In twips the position is pixels times twips per pixel; the factor is
  // twips per pixel over 15; back in pixels that is pixels times the factor
  // times twips per pixel over twips per pixel.
  float factorX = TwipsPerPixelX() / kDesignTwipsPerPixel;
  float factorY = TwipsPerPixelY() / kDesignTwipsPerPixel;
  float leftTwips = static_cast<float>(rect.left) * TwipsPerPixelX() * factorX;
  float topTwips = static_cast<float>(rect.top) * TwipsPerPixelY() * factorY;
  SetWindowPos(childWindow, nullptr, TwipsToPixelsX(leftTwips), TwipsToPixelsY(topTwips), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace mirel::ui
