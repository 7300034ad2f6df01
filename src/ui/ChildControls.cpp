#include "ui/ChildControls.h"

#include "platform/Win32Error.h"
#include "ui/AccessibleName.h"
#include "ui/Screen.h"

namespace mirel::ui {

HWND CreateChildControl(HWND form, const char* className, DWORD style, DWORD exStyle, int id,
                        const std::string& text, float leftTwips, float topTwips, float widthTwips,
                        float heightTwips) {
  HWND child = CreateWindowExA(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                               TwipsToPixelsX(leftTwips), TwipsToPixelsY(topTwips),
                               TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips), form,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
  if (!child) ThrowLastError(std::string("creating the control ") + className + " " + text);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return child;
}

HWND CreateCommandButton(HWND form, int id, const std::string& caption, float leftTwips,
                         float topTwips, float widthTwips, float heightTwips, bool isDefault) {
  HWND button = CreateChildControl(form, "BUTTON", isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 0, id, caption,
                                   leftTwips, topTwips, widthTwips, heightTwips);
  // Wine's oleacc reads a button as a plain client area; read by its text.
  SetAccessibleName(button, "", ROLE_SYSTEM_PUSHBUTTON);
  return button;
}

}  // namespace mirel::ui
