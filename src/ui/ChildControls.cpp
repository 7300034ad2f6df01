#include "ui/ChildControls.h"

#include <commctrl.h>

#include "common/Failure.h"
#include "platform/Win32Error.h"
#include "ui/AccessibleName.h"
#include "ui/Screen.h"

namespace mirel::ui {
namespace {

HWND CreateChild(HWND form, const char* className, DWORD style, DWORD exStyle, int id, const std::string& text,
                 float leftTwips, float topTwips, float widthTwips, float heightTwips) {
  HWND child = CreateWindowExA(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                               TwipsToPixelsX(leftTwips), TwipsToPixelsY(topTwips),
                               TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips), form,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
  if (!child) ThrowLastError(std::string("creating the control ") + className + " " + text);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return child;
}

// Loaded by name at the first bar, not linked: the library's load and its
// classes cost the start-up more than anything else before the first
// window, and only a long copy needs them. The manifest's activation
// context makes the name the version 6 library. It stays loaded for the
// rest of the run, as a linked library would.
void LoadProgressClass() {
  static bool loaded = false;
  if (loaded) return;
  HMODULE library = LoadLibraryA("comctl32.dll");
  if (!library) ThrowLastError("loading the common controls");
  using InitProc = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  auto init = reinterpret_cast<InitProc>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
  if (!init) ThrowLastError("finding InitCommonControlsEx");
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS};
  if (!init(&classes)) throw Failure(ErrorCode::InvalidCall, "registering the progress bar's class");
  loaded = true;
}

}  // namespace

HWND CreateChildControl(HWND form, const char* className, DWORD style, DWORD exStyle, int id,
                        const std::string& text, float leftTwips, float topTwips, float widthTwips,
                        float heightTwips) {
  return CreateChild(form, className, WS_TABSTOP | style, exStyle, id, text, leftTwips, topTwips, widthTwips,
                     heightTwips);
}

HWND CreateCommandButton(HWND form, int id, const std::string& caption, float leftTwips,
                         float topTwips, float widthTwips, float heightTwips, bool isDefault) {
  HWND button = CreateChildControl(form, "BUTTON", isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, 0, id, caption,
                                   leftTwips, topTwips, widthTwips, heightTwips);
  // Wine's oleacc reads a button as a plain client area; read by its text.
  SetAccessibleName(button, "", ROLE_SYSTEM_PUSHBUTTON);
  return button;
}

HWND CreateTextLine(HWND form, int id, float leftTwips, float topTwips, float widthTwips,
                    float heightTwips) {
  return CreateChild(form, "STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_ENDELLIPSIS, 0, id, "", leftTwips,
                     topTwips, widthTwips, heightTwips);
}

HWND CreateProgressBar(HWND form, int id, float leftTwips, float topTwips, float widthTwips,
                       float heightTwips, int steps) {
  LoadProgressClass();
  HWND bar = CreateChild(form, PROGRESS_CLASSA, PBS_SMOOTH, 0, id, "", leftTwips, topTwips, widthTwips, heightTwips);
  SendMessageA(bar, PBM_SETRANGE32, 0, steps);
  return bar;
}

void SetProgressPosition(HWND bar, int step) { SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(step), 0); }

}  // namespace mirel::ui
