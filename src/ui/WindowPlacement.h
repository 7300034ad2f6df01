#pragma once
// Sizing, centring and control placement for the program's windows, in the
// twips of the form layer.
#include "ui/Form.h"
#include "ui/LightControl.h"
#include "ui/PictureBox.h"

namespace mirel::ui {

// The window's client area ends where the picture box ends, right and
// bottom, and the frame around it is the system's for the window's style.
// It keeps its place.
void FitFormToPicture(Form& form, const PictureBox& picture);

// Left := (screen width - window width) / 2, top likewise, in twips.
void CentreFormOnScreen(Form& form);

// Multiplies the control's left and top by the screen's twips per pixel
// over 15. The platform first placed it at design twips over the current
// twips per pixel; this brings it back to its design pixels. Applied twice,
// it applies the factor twice.
void ScaleControlPosition(LightControl& control);

}  // namespace mirel::ui
