// One start of the program on the layout of RunFixture, through its real
// start-up and commands with every box answered as a user who goes on
// would, killed (the process ends at once, as under the task manager) at
// the chosen step of its run.
// Usage: run_killed.exe ROOT WHAT STEP N
//   WHAT  start, install, season or uninstall
//   STEP  a step's name as the run tells it (AtRunStep), or none
//   N     the step's count at which the process is killed
// Every box it is shown goes to ROOT\boxes.txt, a line each. Exits with
// 99 when killed, else with the program's own exit code.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/StartUp.h"
#include "commands/InstallCommand.h"
#include "commands/SeasonCommand.h"
#include "common/MessageStyle.h"
#include "install/FileTransaction.h"
#include "RunFixture.h"
#include "ScriptedView.h"

namespace {

// The day every run of this layout installs on: spring.
constexpr mirel::CalendarDate kInstallDay{2027, 4, 15};
constexpr unsigned kKilled = 99;

std::string killStep;
int killAt = 0;
int seen = 0;
std::string logPath;

void KillAt(const char* step, const std::string&) {
  if (killStep == step && ++seen == killAt) TerminateProcess(GetCurrentProcess(), kKilled);
}

class GoingOn : public mirel::testing::ScriptedView {
 public:
  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override {
    messages.push_back({text, style, title});
    if (FILE* log = std::fopen(logPath.c_str(), "ab")) {
      std::string line = title + ": " + text;
      for (char& c : line) c = (c == '\r' || c == '\n') ? ' ' : c;
      std::fprintf(log, "%s\n", line.c_str());
      std::fclose(log);
    }
    switch (style & 0x0F) {
      case mirel::BoxStyle::YesNo:
        return mirel::Answer::Yes;
      case mirel::BoxStyle::RetryCancel:
        return mirel::Answer::Cancel;
      default:
        return mirel::Answer::Ok;
    }
  }
  int16_t ChooseLanguage(const mirel::LanguageNameList&, const mirel::LanguageFlags&) override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const mirel::testing::RunFolders folders{argv[1]};
  const std::string what = argv[2];
  killStep = argv[3];
  killAt = std::atoi(argv[4]);
  logPath = folders.Log();
  mirel::AtRunStep = KillAt;

  static mirel::SharedState state;
  state.ProgramPlace = folders.Place();
  state.CommandLine = (what == "uninstall" ? "/UNINSTALL " : "") + std::string("/INSTALLDIR") + folders.Disc();
  GoingOn view;
  try {
    mirel::StartUp(state, view);
    if (what == "install") {
      mirel::RunInstallCommand(state, view, kInstallDay, [&] {});
    } else if (what == "season") {
      state.SelectedSeason = 3;
      state.SeasonText = state.SeasonNames[3];
      mirel::InstallASeason(state, view);
    }
  } catch (const mirel::testing::ProgramEnded&) {
    return view.exitCode;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "failure: %s\n", failure.what());
    return 1;
  }
  return 0;
}
