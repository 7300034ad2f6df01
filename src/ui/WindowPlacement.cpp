#include "ui/WindowPlacement.h"

#include "ui/Screen.h"

namespace mirel::ui {

void FitFormToPicture(Form& form, const PictureBox& picture) {
  float pictureWidth = static_cast<float>(picture.WidthPixels()) * TwipsPerPixelX();
  float pictureHeight = static_cast<float>(picture.HeightPixels()) * TwipsPerPixelY();
  form.SizeTwips(pictureWidth + 120.0f, form.HeightTwips());
  form.SizeTwips(form.WidthTwips(), pictureHeight + 400.0f);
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
