#pragma once
// The screen as the form layer measures it: twips (1/1440 inch) and the
// twips per pixel that the system's logical DPI gives.

namespace mirel::ui {

constexpr float kDesignTwipsPerPixel = 15.0f;  // the 96-DPI screen the layouts were drawn on

// The screen's logical pixels per inch.
int ScreenDpiX();
int ScreenDpiY();

float TwipsPerPixelX();
float TwipsPerPixelY();
float ScreenWidthTwips();
float ScreenHeightTwips();

// Nearest whole pixel of a length or position in twips.
int TwipsToPixelsX(float twips);
int TwipsToPixelsY(float twips);

}  // namespace mirel::ui
