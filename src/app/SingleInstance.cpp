#include "app/SingleInstance.h"

#include "app/CommandLine.h"
#include "app/RecordedLanguage.h"
#include "common/MessageStyle.h"
#include "i18n/MessageNumbers.h"
#include "platform/InstanceLock.h"
#include "platform/Process.h"
#include "ui/MessageBoxes.h"

namespace mirel {
namespace {

// In the session's namespace, Local\, under a name no other program would
// choose. The installation is the machine's, and Global\ would also see a
// launcher of another user's session; but such a launcher has no window
// here to bring forward, so this start would run all the same, and any
// program of any user could take a Global\ name first. What the lock
// keeps apart is two launchers on one desktop, started at the same moment.
constexpr const char* kLockName = "Local\\Brem.SceneryMirel.Launcher.{0167C7BA-459C-4F6F-A356-C32F01467316}";
constexpr const char* kMainWindowClass = "MirelMain";
constexpr const char* kTitle = "Scenery Mirel";

// A launcher that is starting has no main window yet, and one that is
// ending may have none any more: up to two seconds tell which. With no
// window of a launcher by then, the name is another program's (held, or
// taken by an object of another kind), and this start runs.
constexpr unsigned kWaitStepMilliseconds = 100;
constexpr int kWaitSteps = 20;

BOOL CALLBACK TakeFirstShown(HWND window, LPARAM found) {
  if (!IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

void BringForward(HWND mainWindow) {
  if (IsIconic(mainWindow)) ShowWindow(mainWindow, SW_RESTORE);
  // A window the launcher shows over its main window (the language choice,
  // a question) stands for it. The main window may not be shown at all (an
  // uninstall asks without it), and a box then has no owner: any shown
  // window of the launcher's thread does.
  HWND front = GetLastActivePopup(mainWindow);
  if (!front || !IsWindowVisible(front)) {
    front = nullptr;
    EnumThreadWindows(GetWindowThreadProcessId(mainWindow, nullptr), &TakeFirstShown,
                      reinterpret_cast<LPARAM>(&front));
  }
  if (front) SetForegroundWindow(front);
}

}  // namespace

bool StartAsOnlyLauncher(const std::string& arguments) {
  // Held until the process ends.
  static InstanceLock lock(kLockName);
  if (lock.Held()) return true;
  HWND running = FindWindowA(kMainWindowClass, nullptr);
  for (int step = 0; !running && step < kWaitSteps; ++step) {
    if (!lock.CanWait()) {
      Sleep(kWaitStepMilliseconds);
    } else if (lock.WaitHeld(kWaitStepMilliseconds)) {
      return true;
    }
    running = FindWindowA(kMainWindowClass, nullptr);
  }
  if (!running) return true;
  // Told before the other is brought forward: this start has the
  // foreground now, so its box is seen and not left behind the launcher.
  // The language files beside the program, not in the current directory:
  // a start from the uninstall entry has not changed to the disc yet, but
  // runs from it.
  if (SwitchPosition(arguments, "/UNINSTALL") != 0) {
    ui::ShowMessageBox(nullptr, RecordedLanguage(ProgramFolder()).Message(msg::LauncherRunningUninstall),
                       BoxStyle::Critical | BoxStyle::Ok, kTitle);
  }
  BringForward(running);
  return false;
}

}  // namespace mirel
