#include "ui/Screen.h"

#include <windows.h>

#include "common/Rounding.h"

namespace mirel::ui {
namespace {

int LogicalPixels(int index) {
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, index) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

float TwipsPerPixelX() { return 1440.0f / static_cast<float>(LogicalPixels(LOGPIXELSX)); }
float TwipsPerPixelY() { return 1440.0f / static_cast<float>(LogicalPixels(LOGPIXELSY)); }

float ScreenWidthTwips() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float ScreenHeightTwips() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

int TwipsToPixelsX(float twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(float twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelY())); }

}  // namespace mirel::ui
