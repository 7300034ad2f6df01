// A stand-in for the simulator's executable in the sample simulator
// folder. It shows what a user would look for after the launcher's work:
// the scenery library's areas in order, the add-on's own area marked, and
// the folder the program was started in. It also writes the same list to
// areas.txt beside itself, for tests to read.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "SampleLibrary.h"

namespace {

constexpr char kCaption[] = "Flight Simulator (sample)";
constexpr char kClassName[] = "MirelSampleSimulator";
constexpr int kListId = 100;

// Layout in pixels at 96 DPI; everything is scaled to the screen's DPI.
constexpr int kMargin = 12;
constexpr int kClientWidth = 640;
constexpr int kLabelWidth = 110;
constexpr int kVisibleRows = 8;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

std::string ExecutableFolder() {
  char path[MAX_PATH] = "";
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  size_t slash = folder.find_last_of('\\');
  return slash == std::string::npos ? folder : folder.substr(0, slash);
}

std::string CurrentFolder() {
  char folder[MAX_PATH] = "";
  DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
  return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string("(unknown)");
}

std::string Summary(const sample::Library& library) {
  if (!library.Problem.empty()) return library.Problem;
  std::string count = std::to_string(library.Areas.size());
  for (const sample::Area& area : library.Areas) {
    if (area.AddOn) {
      return area.Title + " is area " + std::to_string(area.Position) + " of " + count + " and is switched " +
             (area.On ? "on." : "off.");
    }
  }
  return library.AddOnTitle + " is not in the scenery library (" + count + " areas).";
}

struct View {
  sample::Library Library;
  std::string SimulatorFolder;
  std::string StartFolder;
  int Dpi = 96;
  HFONT Font = nullptr;
  HFONT BoldFont = nullptr;
  HWND List = nullptr;
  HWND Status = nullptr;
  HWND Close = nullptr;
  HWND Focus = nullptr;

  int Scale(int pixels) const { return MulDiv(pixels, Dpi, 96); }
};

HWND AddControl(HWND parent, const char* className, const std::string& text, DWORD style, int x, int y,
                int width, int height, int id, HFONT font) {
  HWND control = CreateWindowExA(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width,
                                 height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

int TextHeight(HWND window, HFONT font) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return metrics.tmHeight;
}

void AddColumn(HWND list, int index, const char* title, int width, int format) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.fmt = format;
  column.cx = width;
  column.pszText = const_cast<char*>(title);
  ListView_InsertColumn(list, index, &column);
}

void SetCell(HWND list, int row, int column, const std::string& text) {
  ListView_SetItemText(list, row, column, const_cast<char*>(text.c_str()));
}

void FillList(const View& view) {
  int row = 0;
  for (const sample::Area& area : view.Library.Areas) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    std::string position = std::to_string(area.Position);
    item.pszText = const_cast<char*>(position.c_str());
    item.lParam = static_cast<LPARAM>(row);
    ListView_InsertItem(view.List, &item);
    SetCell(view.List, row, 1, area.On ? "On" : "Off");
    SetCell(view.List, row, 2, area.AddOn ? area.Title + "   (this add-on)" : area.Title);
    SetCell(view.List, row, 3, area.Path);
    ++row;
  }
}

void Build(HWND window, View& view) {
  int x = view.Scale(kMargin);
  int width = view.Scale(kClientWidth - 2 * kMargin);
  int lineHeight = TextHeight(window, view.Font) + view.Scale(4);
  int y = view.Scale(kMargin);

  const std::pair<const char*, std::string> facts[] = {
      {"Simulator folder:", view.SimulatorFolder},
      {"Started in:", view.StartFolder},
      {"Scenery library:", view.Library.Path},
  };
  for (const auto& fact : facts) {
    AddControl(window, "STATIC", fact.first, SS_LEFT | SS_NOPREFIX, x, y, view.Scale(kLabelWidth), lineHeight,
               -1, view.Font);
    AddControl(window, "STATIC", fact.second, SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS,
               x + view.Scale(kLabelWidth), y, width - view.Scale(kLabelWidth), lineHeight, -1, view.Font);
    y += lineHeight;
  }
  y += view.Scale(6);

  // Header and rows take the font's height plus a few pixels each.
  int listHeight = (kVisibleRows + 1) * (TextHeight(window, view.Font) + view.Scale(6)) + view.Scale(4);
  view.List = AddControl(window, WC_LISTVIEWA, "",
                         WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, x, y, width,
                         listHeight, kListId, view.Font);
  // Grid lines over an empty list would look like rows with nothing in them.
  ListView_SetExtendedListViewStyle(
      view.List, LVS_EX_FULLROWSELECT | (view.Library.Areas.empty() ? 0 : LVS_EX_GRIDLINES));
  AddColumn(view.List, 0, "No.", view.Scale(40), LVCFMT_RIGHT);
  AddColumn(view.List, 1, "State", view.Scale(50), LVCFMT_LEFT);
  AddColumn(view.List, 2, "Area", view.Scale(250), LVCFMT_LEFT);
  AddColumn(view.List, 3, "Scenery files", view.Scale(200), LVCFMT_LEFT);
  FillList(view);
  ListView_SetColumnWidth(view.List, 3, LVSCW_AUTOSIZE_USEHEADER);
  y += listHeight + view.Scale(8);

  view.Status = AddControl(window, "STATIC", Summary(view.Library), SS_LEFT | SS_NOPREFIX, x, y, width,
                           2 * lineHeight, -1, view.Library.Problem.empty() ? view.Font : view.BoldFont);
  y += 2 * lineHeight + view.Scale(4);

  view.Close = AddControl(window, "BUTTON", "Close", WS_TABSTOP | BS_DEFPUSHBUTTON,
                          x + width - view.Scale(kButtonWidth), y, view.Scale(kButtonWidth),
                          view.Scale(kButtonHeight), IDOK, view.Font);
  y += view.Scale(kButtonHeight) + view.Scale(kMargin);

  // The window's outer size for this client area, centred on the screen.
  RECT frame = {0, 0, view.Scale(kClientWidth), y};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
  int outerWidth = frame.right - frame.left;
  int outerHeight = frame.bottom - frame.top;
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2, outerWidth, outerHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  view.Focus = view.Close;
}

// The add-on's row in bold on a light background, switched-off areas in
// grey: the two things a user looks for after an install.
LRESULT DrawListItem(const View& view, NMLVCUSTOMDRAW* draw) {
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: {
      return CDRF_NOTIFYITEMDRAW;
    }
    case CDDS_ITEMPREPAINT: {
      size_t row = static_cast<size_t>(draw->nmcd.lItemlParam);
      if (row >= view.Library.Areas.size()) return CDRF_DODEFAULT;
      const sample::Area& area = view.Library.Areas[row];
      if (!area.On) draw->clrText = GetSysColor(COLOR_GRAYTEXT);
      if (!area.AddOn) return CDRF_DODEFAULT;
      draw->clrTextBk = RGB(255, 244, 196);
      SelectObject(draw->nmcd.hdc, view.BoldFont);
      return CDRF_NEWFONT;
    }
    default: {
      return CDRF_DODEFAULT;
    }
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // A few messages (WM_GETMINMAXINFO) come before WM_NCCREATE.
  View* view = reinterpret_cast<View*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!view) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE: {
      Build(window, *view);
      return 0;
    }
    case WM_ACTIVATE: {
      // Like a dialog, the window gives the keyboard back to the control
      // that had it when the user comes back to it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) view->Focus = focus;
      } else if (view->Focus) {
        SetFocus(view->Focus);
      }
      return 0;
    }
    case DM_GETDEFID: {
      // IsDialogMessage asks which button Return presses.
      return MAKELRESULT(IDOK, DC_HASDEFID);
    }
    case WM_COMMAND: {
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) DestroyWindow(window);
      return 0;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->idFrom == kListId && header->code == NM_CUSTOMDRAW) {
        return DrawListItem(*view, reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      // The line that says the library could not be read stands out in red.
      if (reinterpret_cast<HWND>(lParam) == view->Status && !view->Library.Problem.empty()) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(176, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_DESTROY: {
      PostQuitMessage(0);
      return 0;
    }
    default: {
      return DefWindowProcA(window, message, wParam, lParam);
    }
  }
}

HFONT MessageFont(bool bold) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  if (bold) metrics.lfMessageFont.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&metrics.lfMessageFont);
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  View view;
  view.SimulatorFolder = ExecutableFolder();
  // The launcher starts the simulator without a working folder of its own,
  // so the current folder is the launcher's: the library is found from the
  // executable's folder instead, and the current one is only shown.
  view.StartFolder = CurrentFolder();
  view.Library = sample::ReadLibrary(view.SimulatorFolder);
  // A folder that cannot be written (a read-only copy) only loses the file;
  // the window still shows the list.
  sample::WriteTextFile(view.SimulatorFolder + "\\areas.txt", sample::AreaListText(view.Library));

  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  view.Dpi = ScreenDpi();
  view.Font = MessageFont(false);
  view.BoldFont = MessageFont(true);

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassA(&windowClass)) return 1;

  HWND window = CreateWindowExA(WS_EX_CONTROLPARENT, kClassName, kCaption,
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, &view);
  if (!window) return 1;
  ShowWindow(window, show == SW_HIDE ? SW_SHOWNORMAL : show);
  SetForegroundWindow(window);
  SetFocus(view.Close);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Tab, Return and Escape as in a dialog: Return presses Close, the
    // default button, and Escape closes too.
    if (IsDialogMessageA(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  DeleteObject(view.Font);
  DeleteObject(view.BoldFont);
  return 0;
}
