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

// In the global namespace: the installation is the machine's (its keys
// under HKEY_LOCAL_MACHINE, the simulator's folder), so a launcher of
// another user's session counts too.
constexpr const char* kLockName = "Global\\SceneryMirelLauncher";
constexpr const char* kMainWindowClass = "MirelMain";
constexpr const char* kTitle = "Scenery Mirel";

// A launcher that is starting has no main window yet, and one that is
// ending may have none any more: up to two seconds tell which.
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
  for (int step = 0; !running && step < kWaitSteps && lock.CanWait(); ++step) {
    if (lock.WaitHeld(kWaitStepMilliseconds)) return true;
    running = FindWindowA(kMainWindowClass, nullptr);
  }
  // Told before the other is brought forward: this start has the
  // foreground now, so its box is seen and not left behind the launcher.
  // The language files beside the program, not in the current directory:
  // a start from the uninstall entry has not changed to the disc yet, but
  // runs from it.
  if (SwitchPosition(arguments, "/UNINSTALL") != 0) {
    ui::ShowMessageBox(nullptr, RecordedLanguage(ProgramFolder()).Message(msg::LauncherRunningUninstall),
                       BoxStyle::Critical | BoxStyle::Ok, kTitle);
  } else if (!running) {
    ui::ShowMessageBox(nullptr, RecordedLanguage(ProgramFolder()).Message(msg::LauncherAlreadyRunning), BoxStyle::Ok,
                       kTitle);
  }
  if (running) BringForward(running);
  return false;
}

}  // namespace mirel
