#include "ui/CommandButton.h"

#include "common/Rounding.h"
#include "platform/Win32Error.h"
#include "ui/Screen.h"

namespace mirel::ui {

HWND CreateCommandButton(HWND form, int id, const std::string& caption, float leftTwips,
                         float topTwips, float widthTwips, float heightTwips, bool isDefault) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
  HWND button = CreateWindowExA(0, "BUTTON", caption.c_str(), style, TwipsToPixelsX(leftTwips),
                                TwipsToPixelsY(topTwips), TwipsToPixelsX(widthTwips),
                                TwipsToPixelsY(heightTwips), form,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
  if (!button) ThrowLastError("creating the button " + caption);
  SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return button;
}

void ScaleChildPosition(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  // In twips the position is pixels times twips per pixel; the factor is
  // twips per pixel over 15; back in pixels that is pixels times the factor
  // times twips per pixel over twips per pixel.
  float factorX = TwipsPerPixelX() / kDesignTwipsPerPixel;
  float factorY = TwipsPerPixelY() / kDesignTwipsPerPixel;
  float leftTwips = static_cast<float>(rect.left) * TwipsPerPixelX() * factorX;
  float topTwips = static_cast<float>(rect.top) * TwipsPerPixelY() * factorY;
  SetWindowPos(child, nullptr, TwipsToPixelsX(leftTwips), TwipsToPixelsY(topTwips), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace mirel::ui
