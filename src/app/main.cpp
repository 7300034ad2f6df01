#include <windows.h>

#include <commctrl.h>

#include <string>

#include "app/CommandLine.h"
#include "app/FrmMain.h"
#include "app/MainEvents.h"
#include "app/MainWindowView.h"
#include "app/StartUp.h"
#include "commands/SharedState.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "ui/MessageBoxes.h"

namespace {

// A failure that no handler took: its text in a box, then the end.
[[noreturn]] void ReportAndEnd(HWND owner, const std::string& text) {
  mirel::ui::ShowMessageBox(owner, text, mirel::BoxStyle::Critical | mirel::BoxStyle::Ok, "mrlaunch");
  ExitProcess(1);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A disc drive without a disc must come back as "not ready" to the code
  // that asked, not as the system's own "insert a disk" box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  static mirel::SharedState state;
  state.CommandLine = mirel::ArgumentsOf(GetCommandLineA());
  HWND owner = nullptr;
  try {
    static mirel::FrmMain frmMain;
    owner = frmMain.Handle();
    static mirel::MainWindowView view(frmMain);
    mirel::ConnectMainWindow(frmMain, state, view);
    mirel::StartUp(state, view);
    frmMain.Show();

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  } catch (const mirel::Failure& failure) {
    ReportAndEnd(owner, "Run-time error '" + std::to_string(failure.Code()) + "':\n\n" + failure.what());
  } catch (const std::exception& failure) {
    ReportAndEnd(owner, failure.what());
  }
  return 0;
}
