#include <windows.h>

#include <string>

#include "app/CommandLine.h"
#include "app/FrmMain.h"
#include "app/MainAccessibility.h"
#include "app/MainEvents.h"
#include "app/MainWindowView.h"
#include "app/SingleInstance.h"
#include "app/StartUp.h"
#include "app/UninstallPhases.h"
#include "commands/SharedState.h"
#include "common/CommandRunner.h"
#include "platform/Process.h"
#include "platform/ProtectedFolder.h"
#include "ui/MessageBoxes.h"

namespace {

// Where failures go before the main window exists: a box of its own, then
// the end.
class NoWindowPort : public mirel::MessagePort {
 public:
  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override {
    return mirel::ui::ShowMessageBox(nullptr, text, style, title);
  }
  [[noreturn]] void EndProgram(int exitCode) override { mirel::EndProcess(static_cast<unsigned>(exitCode)); }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  static mirel::SharedState state;
  state.CommandLine = mirel::ArgumentsOf(GetCommandLineA());
  // The second part of an uninstall runs while its first part, which holds
  // the one-launcher lock for it, waits for its report.
  const bool secondPart = mirel::TakeSecondPartOfUninstall(state);
  // Before anything else: a second start changes nothing.
  if (!secondPart && !mirel::StartAsOnlyLauncher(state.CommandLine)) return mirel::kExitRefused;
  // A disc drive without a disc must come back as "not ready" to the code
  // that asked, not as the system's own "insert a disk" box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // The common controls are not asked for here: the manifest names their
  // version 6, and the system loads it when the chooser makes its first
  // control. Loading them at start cost more than anything else before the
  // first window.

  NoWindowPort noWindow;
  mirel::MessagePort* port = &noWindow;
  try {
    state.ProgramPlace = mirel::ProgramPlace();
    int exitCode = mirel::kExitDone;
    if (!secondPart && mirel::RunFirstPartOfUninstall(state, exitCode)) return exitCode;
    static mirel::FrmMain frmMain;
    static mirel::MainWindowView view(frmMain, state.Lang);
    port = &view;
    mirel::ConnectMainWindow(frmMain, state, view);
    static mirel::MainAccessibility accessibility(frmMain, state, view);
    mirel::StartUp(state, view);
    frmMain.Show();

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      // The dialog manager gives the keyboard's Tab between the window's
      // controls; the picture box takes what it needs of the rest.
      if (IsDialogMessageA(frmMain.Handle(), &message)) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  } catch (const std::exception& failure) {
    mirel::ReportFailureAndEnd(*port, failure);
  }
  return 0;
}
