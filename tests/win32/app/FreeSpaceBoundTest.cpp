// The 65 million bytes the add-on needs, at both places that compare with
// them, on drives with 64, 65 and 66 million bytes free: the refresh warns
// below 65, the warning image's folder choice takes the warning away above
// 65, so that 65 exactly neither shows it nor takes it away. Run by
// free-space-bound.sh, which mounts the drives and names them in
// MIREL_FREE_64, MIREL_FREE_65 and MIREL_FREE_66 (a drive such as "M:").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/MainCommands.h"
#include "app/RefreshMainWindow.h"
#include "platform/DiskSpace.h"
#include "platform/Registry.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ScriptedView;

struct Drive {
  const char* variable;
  int32_t freeMB;
  bool warnedAtRefresh;
  bool takenAwayByTheChoice;
};

constexpr Drive kDrives[] = {
    {"MIREL_FREE_64", 64, true, false},
    {"MIREL_FREE_65", 65, false, false},
    {"MIREL_FREE_66", 66, false, true},
};

std::string DriveOf(const Drive& drive) {
  const char* letter = std::getenv(drive.variable);
  if (letter == nullptr || *letter == '\0') {
    throw std::runtime_error(std::string(drive.variable) + " is not set: run this through free-space-bound.sh");
  }
  return letter;
}

TEST(FreeSpaceBound, TheDrivesHaveTheirFreeSpace) {
  for (const Drive& drive : kDrives) {
    SCOPED_TRACE(drive.variable);
    EXPECT_EQ(FreeSpaceMB(DriveOf(drive) + "\\"), drive.freeMB);
  }
}

TEST(FreeSpaceBound, TheRefreshWarnsOnlyBelowSixtyFive) {
  testing::SavedRegistryKey savedBrem("SOFTWARE\\Brem");
  testing::SavedRegistryKey savedSimulator(registry::kSimulatorKey);
  testing::TempFolder disc;
  disc.WriteFile("WINTER\\w1.r8", "w");
  testing::SavedCurrentDirectory savedDirectory;
  SetCurrentDirectoryTo(disc.Path());
  RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
  for (const Drive& drive : kDrives) {
    SCOPED_TRACE(drive.variable);
    RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo,
                   DriveOf(drive) + "\\FS6");
    SharedState state;
    state.SourceDir = disc.Path() + "\\";
    state.InstallDirSwitch = 1;
    state.LanguageAsked = true;
    ScriptedView view;
    RefreshMainWindow(state, view);
    EXPECT_FALSE(state.IsInstalled);
    EXPECT_EQ(view.IsVisible(MainControl::imgNoSpace), drive.warnedAtRefresh);
  }
}

TEST(FreeSpaceBound, TheFolderChoiceTakesTheWarningAwayOnlyAboveSixtyFive) {
  for (const Drive& drive : kDrives) {
    SCOPED_TRACE(drive.variable);
    SharedState state;
    ScriptedView view;
    view.visible[static_cast<size_t>(MainControl::imgNoSpace)] = true;
    view.directoryAnswers = {DriveOf(drive) + "\\Games"};
    ChooseAnotherInstallDir(state, view);
    EXPECT_EQ(state.InstallDir, DriveOf(drive) + "\\Games\\Mirel");
    EXPECT_EQ(view.IsVisible(MainControl::imgNoSpace), !drive.takenAwayByTheChoice);
  }
}

}  // namespace
}  // namespace mirel
