// Runs the whole install as a click on the install image does, from the
// click to the final report, answered Yes by a scripted window, and prints
// the files copied and the seconds. The disc and the simulator are made
// beforehand (tools/bench/rows.py); the simulator is taken back to its state
// before each run. Usage: install_bench DISC SIM
#include <windows.h>

#include <cstdio>
#include <string>

#include "commands/InstallCommand.h"
#include "common/Paths.h"
#include "commands/SharedState.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "install/RecordFiles.h"
#include "install/SourceLists.h"
#include "platform/Clock.h"
#include "../BenchView.h"

namespace {

// Notes when the report is shown.
class TimedView : public mirel::bench::BenchView {
 public:
  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override {
    QueryPerformanceCounter(&shown);
    return ScriptedView::ShowMessage(text, style, title);
  }
  LARGE_INTEGER shown{};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: install_bench DISC SIM\n");
    return 2;
  }
  try {
    mirel::SharedState state;
    state.SourceDir = std::string(argv[1]) + "\\";
    state.SimDir = argv[2];
    state.InstallDir = state.SimDir + "\\Mirel";
    // The record's place beside the simulator, as before a first install:
    // each round starts from the simulator as it was.
    state.ProgramPlace = mirel::ParentFolder(state.SimDir) + "\\install-place";
    mirel::DeleteRecordFile(state.ProgramPlace, mirel::kInstalledFileName);
    state.LanguageAsked = true;
    state.Lang.CurrentLanguage = 0;
    state.Lang.LanguagePresent[0] = true;
    for (int n : {5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 31}) {
      state.Lang.Messages.Set(n, 0, "message " + std::to_string(n));
    }
    state.SeasonNames = {"", "winter", "spring", "summer", "fall"};
    mirel::PrepareLibraryEntry(state);

    TimedView view;
    view.messageAnswers = {mirel::Answer::Yes, mirel::Answer::Ok};
    LARGE_INTEGER frequency, start;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    // What the refresh before the click has done: the disc's lists.
    mirel::ListSourceFolders(state.Files, state.SourceDir);
    mirel::RunInstallCommand(state, view, mirel::TodayLocal(), [] {});
    if (!state.IsInstalled || view.messages.size() != 2) {
      std::fprintf(stderr, "the install did not finish: %zu boxes\n", view.messages.size());
      for (const auto& box : view.messages) std::fprintf(stderr, "  %s\n", box.text.c_str());
      return 1;
    }
    double seconds = double(view.shown.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    std::printf("files %d seconds %.3f\n", state.Files.FilesCopied, seconds);
    return 0;
  } catch (const mirel::Failure& failure) {
    std::fprintf(stderr, "failure %d: %s\n", failure.Code(), failure.what());
    return 1;
  }
}
