// The main window as start-up lays it out over the background given, with
// the install image shown; a click on it copies one file in blocks inside a
// command, as the install copies, with the progress panel and its Cancel.
// It prints "copy started", then "copy cancelled" or "copy done", and
// "window at X Y" each time the window has learnt between two blocks that
// it was moved.
// Usage: progress_harness.exe BACKGROUND.bmp SOURCE TARGET
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/FrmMain.h"
#include "app/MainLayout.h"
#include "app/MainWindowView.h"
#include "common/CommandRunner.h"

namespace {

class HarnessView : public mirel::MainWindowView {
 public:
  explicit HarnessView(mirel::FrmMain& form) : MainWindowView(form), form_(form) {}

  void ShowProgress(const std::string& fileName, uint64_t bytesDone) override {
    MainWindowView::ShowProgress(fileName, bytesDone);
    RECT now{};
    GetWindowRect(form_.Handle(), &now);
    if (now.left != place_.left || now.top != place_.top) {
      place_ = now;
      Say("window at " + std::to_string(now.left) + " " + std::to_string(now.top));
    }
  }

  static void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

 private:
  mirel::FrmMain& form_;
  RECT place_{};
};

void CopyInBlocks(HarnessView& view, const std::string& source, const std::string& target) {
  HarnessView::Say("copy started");
  view.SetPointer(mirel::PointerShape::Hourglass);
  HANDLE from = CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE to = CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (from == INVALID_HANDLE_VALUE || to == INVALID_HANDLE_VALUE) {
    HarnessView::Say("cannot open the files");
    if (from != INVALID_HANDLE_VALUE) CloseHandle(from);
    if (to != INVALID_HANDLE_VALUE) CloseHandle(to);
    return;
  }
  LARGE_INTEGER size{};
  GetFileSizeEx(from, &size);
  view.BeginProgress(static_cast<uint64_t>(size.QuadPart));
  std::vector<char> block(64 * 1024);
  uint64_t done = 0;
  DWORD got = 0;
  std::string name = source.substr(source.find_last_of('\\') + 1);
  while (!view.CancelRequested() && ReadFile(from, block.data(), static_cast<DWORD>(block.size()), &got, nullptr) &&
         got > 0) {
    DWORD written = 0;
    WriteFile(to, block.data(), got, &written, nullptr);
    done += got;
    view.ShowProgress(name, done);
  }
  view.EndProgress();
  view.SetPointer(mirel::PointerShape::Default);
  CloseHandle(from);
  CloseHandle(to);
  bool cancelled = view.CancelRequested();
  view.SetCaption(cancelled ? "copy cancelled" : "copy done");
  HarnessView::Say(cancelled ? "copy cancelled" : "copy done");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  static mirel::FrmMain frmMain;
  static HarnessView view(frmMain);
  view.SetCaption("copy ready");
  view.CentreFormOnScreen();
  for (const mirel::ControlPlace& place : mirel::kMainLayout) view.ScaleControlPosition(place.control);
  view.LoadBackground(argv[1]);
  view.FitFormToPicture();
  view.CentreFormOnScreen();
  view.SetVisible(mirel::MainControl::ImgInstCessnaOn, true);
  std::string source = argv[2], target = argv[3];
  frmMain.Control(mirel::MainControl::ImgInstCessnaOn).onClick = [source, target] {
    mirel::RunCommand(view, [&] { CopyInBlocks(view, source, target); });
  };
  frmMain.Show();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
