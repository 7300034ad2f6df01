// The main window as start-up lays it out over the background given, with
// the install image shown; a click on it copies one file in blocks inside a
// command, as the install copies: on a thread of its own, through the
// progress panel with its Cancel. It prints "copy started", then "copy
// done", "copy cancelled" or "copy failed CODE", and "window at X Y" each
// time the copy finds the window in another place than before, which it
// can only once the window's own thread has taken the move in, and
// "pointer over the picture" at each move of the pointer there that the
// window takes.
// Usage: progress_harness.exe BACKGROUND.bmp SOURCE TARGET
#include <windows.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "app/FrmMain.h"
#include "app/MainLayout.h"
#include "app/MainWindowView.h"
#include "commands/CopyFileList.h"
#include "commands/TakenBack.h"
#include "common/CommandRunner.h"
#include "common/Failure.h"
#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace {

std::mutex sayMutex;

void Say(const std::string& line) {
  std::lock_guard<std::mutex> lock(sayMutex);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The work's thread looks at where the window is, never at the window's
// own objects: the system's idea of its place is the one shared.
void CopyInBlocks(HWND form, mirel::ProgressSink& sink, const std::string& source, const std::string& target) {
  mirel::UniqueFile from(
      CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!from) mirel::ThrowLastError("opening " + source);
  mirel::UniqueFile to(CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!to) mirel::ThrowLastError("creating " + target);
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(from.Get(), &size)) mirel::ThrowLastError("sizing " + source);
  sink.SetTotalBytes(static_cast<uint64_t>(size.QuadPart));
  const std::string name = source.substr(source.find_last_of('\\') + 1);
  sink.SetCaption("copying " + name);
  std::vector<char> block(64 * 1024);
  uint64_t done = 0;
  RECT place{};
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from.Get(), block.data(), static_cast<DWORD>(block.size()), &got, nullptr)) {
      mirel::ThrowLastError("reading " + source);
    }
    if (got == 0) break;
    DWORD written = 0;
    if (!WriteFile(to.Get(), block.data(), got, &written, nullptr)) mirel::ThrowLastError("writing " + target);
    done += got;
    sink.ShowProgress(name, done);
    RECT now{};
    GetWindowRect(form, &now);
    if (now.left != place.left || now.top != place.top) {
      place = now;
      Say("window at " + std::to_string(now.left) + " " + std::to_string(now.top));
    }
    if (sink.StopRequested()) throw mirel::CopyCancelled();
  }
  sink.SetCaption("copied " + name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  static mirel::FrmMain frmMain;
  static mirel::MainWindowView view(frmMain);
  static mirel::Languages lang;
  lang.Messages.Set(14, 0, "Install Scenery Mirel");
  view.SetCaption("copy ready");
  view.CentreFormOnScreen();
  for (const mirel::ControlPlace& place : mirel::kMainLayout) view.ScaleControlPosition(place.control);
  view.LoadBackground(argv[1]);
  view.FitFormToPicture();
  view.CentreFormOnScreen();
  view.SetVisible(mirel::MainControl::ImgInstCessnaOn, true);
  // The pointer's shape over the picture is the window's once the window
  // has taken a move of it there.
  frmMain.picSfondo().onMouseMove = [](float, float) { Say("pointer over the picture"); };
  std::string source = argv[2], target = argv[3];
  frmMain.Control(mirel::MainControl::ImgInstCessnaOn).onClick = [source, target] {
    mirel::RunCommand(view, [&] {
      Say("copy started");
      view.SetPointer(mirel::PointerShape::Hourglass);
      std::string outcome = "copy done";
      try {
        view.RunWithProgress(mirel::ProgressTextsFor(lang, mirel::Run::Install),
                             [&](mirel::ProgressSink& sink) { CopyInBlocks(frmMain.Handle(), sink, source, target); });
      } catch (const mirel::CopyCancelled&) {
        outcome = "copy cancelled";
      } catch (const mirel::Failure& failure) {
        outcome = "copy failed " + std::to_string(failure.Code());
      }
      view.SetPointer(mirel::PointerShape::Default);
      Say("caption " + view.Caption());
      view.SetCaption(outcome);
      Say(outcome);
    });
  };
  frmMain.Show();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
