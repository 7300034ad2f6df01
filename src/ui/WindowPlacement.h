#pragma once
// Sizing, centring and control placement for the program's windows, in the
// twips of the form layer.
#include "ui/Form.h"
#include "ui/LightControl.h"
#include "ui/PictureBox.h"

namespace mirel::ui {

// The window becomes 120 twips wider and 400 twips taller than the picture
// box: room for its frame and caption. It keeps its place.
void FitFormToPicture(Form& form, const PictureBox& picture);

// Left := (screen width - window width) / 2, top likewise, in twips.
void CentreFormOnScreen(Form& form);

// Multiplies the control's left and top by the screen's twips per pixel
// over 15. The platform first placed it at design twips over the current
// twips per pixel; this brings it back to its design pixels. Applied twice,
// it applies the factor twice.
void ScaleControlPosition(LightControl& control);
void ScaleControlPosition(HWND childWindow);

}  // namespace mirel::ui
