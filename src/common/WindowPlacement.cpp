/*
 * Sizes and centres forms in twips, and rescales control positions from the design screen's pixel
 * density to the current one.
 */
#include "common/WindowPlacement.h"

#include "ui/CommandButton.h"
#include "ui/Screen.h"

namespace mirel {

void FitFormToPicture(ui::Form& form, const ui::PictureBox& picture) {
  float pictureWidth = static_cast<float>(picture.WidthPixels()) * ui::TwipsPerPixelX();
  float pictureHeight = static_cast<float>(picture.HeightPixels()) * ui::TwipsPerPixelY();
  // Each call changes one dimension and passes the other back as it stands.
  form.SizeTwips(pictureWidth + 120.0f, form.HeightTwips());
  form.SizeTwips(form.WidthTwips(), pictureHeight + 400.0f);
}

void CentreFormOnScreen(ui::Form& form) {
  // A form wider than the screen gets a negative left edge, hanging over equally on both sides.
  form.MoveTwips((ui::ScreenWidthTwips() - form.WidthTwips()) / 2.0f, form.TopTwips());
  form.MoveTwips(form.LeftTwips(), (ui::ScreenHeightTwips() - form.HeightTwips()) / 2.0f);
}

void ScaleControlPosition(ui::LightControl& control) {
  // At the design density both factors are 1 and nothing moves.
  float factorX = ui::TwipsPerPixelX() / ui::kDesignTwipsPerPixel;
  float factorY = ui::TwipsPerPixelY() / ui::kDesignTwipsPerPixel;
  control.SetPosition(control.Left() * factorX, control.Top() * factorY);
}

void ScaleControlPosition(HWND childWindow) { ui::ScaleChildPosition(childWindow); }

}  // namespace mirel
