// Runs killed part-way, through the program's real start-up and commands
// (run_killed.exe): after each kill, a start that does nothing else leaves
// the simulator, its library, both keys and the program's place exactly as
// before the run (or, when the run had made every change, as after it),
// and the install, season switch and uninstall that follow end exactly as
// they end without a kill.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "SavedRegistryKey.h"
#include "settings/RegistryLayout.h"

namespace mirel {
namespace {

using testing::RunFolders;
using testing::WholeRunState;
using State = std::vector<std::string>;

const RunFolders kFolders{"C:\\mirel-runs"};

std::string Harness() {
  std::string path = MIREL_RUN_KILLED;
  for (char& c : path) c = c == '/' ? '\\' : c;
  return "Z:" + path;
}

// One start of the program (run_killed.exe); its exit code.
DWORD Start(const std::string& what, const std::string& step = "none", int n = 0) {
  std::string command = "\"" + Harness() + "\" " + kFolders.root + " " + what + " \"" + step + "\" " +
                        std::to_string(n);
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start " << command;
    return 1000;
  }
  WaitForSingleObject(process.hProcess, 120000);
  DWORD code = 1000;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// The lines one state has and the other has not, for a failure's message.
std::string Difference(const State& got, const State& want) {
  std::string text;
  for (const std::string& line : got) {
    if (std::find(want.begin(), want.end(), line) == want.end()) text += "\n  + " + line.substr(0, 200);
  }
  for (const std::string& line : want) {
    if (std::find(got.begin(), got.end(), line) == got.end()) text += "\n  - " + line.substr(0, 200);
  }
  return text;
}

#define EXPECT_STATE(got, want)                                  \
  do {                                                           \
    const State gotState = (got);                                \
    EXPECT_TRUE(gotState == (want)) << Difference(gotState, (want)); \
  } while (false)

std::vector<std::string> Boxes() {
  std::ifstream log(kFolders.Log(), std::ios::binary);
  std::vector<std::string> boxes;
  for (std::string line; std::getline(log, line);) boxes.push_back(line);
  return boxes;
}

void ClearBoxes() { DeleteFileA(kFolders.Log().c_str()); }

// What each state of the add-on looks like, with no kill: before the
// install, after it, after the switch to summer, after the uninstall.
struct References {
  State before, installed, switched, uninstalled;
  // The uninstall's last box: what it removed, and nothing it names as
  // left.
  std::string uninstallReport;
};

std::string LastBox() {
  const std::vector<std::string> boxes = Boxes();
  return boxes.empty() ? std::string("(no box)") : boxes.back();
}

References Make() {
  References r;
  testing::MakeRunLayout(kFolders);
  r.before = WholeRunState(kFolders);
  EXPECT_EQ(Start("install"), 0u);
  r.installed = WholeRunState(kFolders);
  EXPECT_EQ(Start("season"), 0u);
  r.switched = WholeRunState(kFolders);
  ClearBoxes();
  EXPECT_EQ(Start("uninstall"), 0u);
  r.uninstalled = WholeRunState(kFolders);
  r.uninstallReport = LastBox();
  return r;
}

struct KillPoint {
  const char* name;
  const char* run;   // install, season or uninstall
  const char* step;  // the step as the run names it
  int n;             // which time it is reached
  // The run had made every change: the next start finishes it.
  bool finished;
};

const KillPoint kKillPoints[] = {
    {"AfterTheFirstFolderIsMade", "install", "folder made", 1, false},
    {"AfterTheThirdFolderIsMade", "install", "folder made", 3, false},
    {"AfterAFileIsCreated", "install", "created", 1, false},
    {"AfterFiveFilesAreCreated", "install", "created", 5, false},
    {"BetweenTheTwoRenamesOfAReplace", "install", "set aside", 1, false},
    {"AfterAReplace", "install", "replaced", 1, false},
    {"AfterTheLibrarysWrite", "install", "replaced", 3, false},
    {"DuringTheRegistryWrites", "install", "registry value", 4, false},
    {"JustBeforeTheEnd", "install", "done", 1, true},
    {"SwitchBetweenTheTwoRenamesOfAReplace", "season", "set aside", 1, false},
    {"SwitchAfterAReplace", "season", "replaced", 1, false},
    {"SwitchAfterTheSeasonIsRecorded", "season", "registry value", 1, false},
    {"SwitchJustBeforeTheEnd", "season", "done", 1, true},
    {"UninstallAfterAFileIsDeleted", "uninstall", "deleted", 2, false},
    {"UninstallAsAnOriginalGoesBack", "uninstall", "restoring", 1, false},
    {"UninstallOnceAnOriginalIsBack", "uninstall", "restored", 1, false},
    {"UninstallAfterTheEntryIsRemoved", "uninstall", "uninstall entry removed", 1, false},
};

class KilledRun : public ::testing::TestWithParam<KillPoint> {
 protected:
  void TearDown() override { testing::RemoveRunLayout(kFolders); }

 private:
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
  testing::SavedRegistryKey savedUninstall_{registry::kUninstallKey};
  testing::SavedRegistryKey savedSimulator_{registry::kSimulatorKey};
};

TEST_P(KilledRun, TheNextStartAndEveryRunAfterItEndAsWithoutTheKill) {
  const KillPoint& kill = GetParam();
  const References reference = Make();

  // The state the killed run began from.
  testing::MakeRunLayout(kFolders);
  const std::string run = kill.run;
  if (run != "install") {
    ASSERT_EQ(Start("install"), 0u);
  }
  if (run == "uninstall") {
    ASSERT_EQ(Start("season"), 0u);
  }
  const State begun = WholeRunState(kFolders);
  ClearBoxes();
  ASSERT_EQ(Start(kill.run, kill.step, kill.n), 99u) << "the run was not killed at " << kill.step;

  // A start that does nothing else: one box says what was done.
  ClearBoxes();
  EXPECT_EQ(Start("start"), 0u);
  EXPECT_EQ(Boxes().size(), 1u);
  const State& ended = run == "install" ? reference.installed : reference.switched;
  if (run != "uninstall") {
    EXPECT_STATE(WholeRunState(kFolders), kill.finished ? ended : begun);
  }

  // And every run after it as without the kill.
  if (run == "install" && !kill.finished) {
    ASSERT_EQ(Start("install"), 0u);
    EXPECT_STATE(WholeRunState(kFolders), reference.installed);
  }
  if (run != "uninstall" && !(run == "season" && kill.finished)) {
    ASSERT_EQ(Start("season"), 0u);
    EXPECT_STATE(WholeRunState(kFolders), reference.switched);
  }
  ClearBoxes();
  ASSERT_EQ(Start("uninstall"), 0u);
  EXPECT_STATE(WholeRunState(kFolders), reference.uninstalled);
  EXPECT_EQ(LastBox(), reference.uninstallReport);
}

INSTANTIATE_TEST_SUITE_P(KillPoints, KilledRun, ::testing::ValuesIn(kKillPoints),
                         [](const ::testing::TestParamInfo<KillPoint>& info) { return info.param.name; });

}  // namespace
}  // namespace mirel
