#include "ui/Screen.h"

#include <windows.h>

#include "common/Rounding.h"
#include "ui/Gdi.h"

namespace mirel::ui {
namespace {

// Without a screen to ask, the design screen's 96 pixels per inch.
int LogicalPixels(int index) {
  WindowDc screen(nullptr);
  int dpi = screen ? GetDeviceCaps(screen.Get(), index) : 0;
  return dpi > 0 ? dpi : 96;
}

}  // namespace

int ScreenDpiX() { return LogicalPixels(LOGPIXELSX); }
int ScreenDpiY() { return LogicalPixels(LOGPIXELSY); }

float TwipsPerPixelX() { return 1440.0f / static_cast<float>(ScreenDpiX()); }
float TwipsPerPixelY() { return 1440.0f / static_cast<float>(ScreenDpiY()); }

float ScreenWidthTwips() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float ScreenHeightTwips() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

int TwipsToPixelsX(float twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(float twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelY())); }

}  // namespace mirel::ui
