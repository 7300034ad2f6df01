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

// The system's DPI is fixed for the life of a process that is not aware of
// DPI, so it is asked once: each question takes a screen DC, a round trip to
// the window server under Wine, and placing the main window's controls asks
// some fifty times.
int ScreenDpiX() {
  static const int dpi = LogicalPixels(LOGPIXELSX);
  return dpi;
}
int ScreenDpiY() {
  static const int dpi = LogicalPixels(LOGPIXELSY);
  return dpi;
}

float TwipsPerPixelX() { return 1440.0f / static_cast<float>(ScreenDpiX()); }
float TwipsPerPixelY() { return 1440.0f / static_cast<float>(ScreenDpiY()); }

float ScreenWidthTwips() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float ScreenHeightTwips() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

int TwipsToPixelsX(float twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(float twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelY())); }

}  // namespace mirel::ui
