/*
 * Checks how PrepareLibraryEntry derives its results from two folders: the world.vis path comes
 * from SimDir and the entry's path from InstallDir, while level, active flag and title stay the
 * same.
 */
#include <gtest/gtest.h>

#include "commands/SharedState.h"

namespace mirel {
namespace {

const char* const kAddOn = "Scenery Mirel V1.00";

TEST(PrepareLibraryEntry, FollowsSimDirAndInstallDir) {
  const struct {
    const char* simDir;
    const char* installDir;
    const char* worldVis;
    const char* path;
  } cases[] = {
      {"C:\\FS6", "C:\\FS6\\Mirel", "C:\\FS6\\scenery\\world.vis", "C:\\FS6\\Mirel\\*.bgl"},
      {"D:\\Games\\Flight Sim", "E:\\Add-ons\\M\xfcnchen", "D:\\Games\\Flight Sim\\scenery\\world.vis",
       "E:\\Add-ons\\M\xfcnchen\\*.bgl"},
      {"", "", "\\scenery\\world.vis", "\\*.bgl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.simDir);
    SharedState state;
    state.SimDir = c.simDir;
    state.InstallDir = c.installDir;
    // Empty folders are accepted too: both results then begin with the joining backslash.
    PrepareLibraryEntry(state);
    EXPECT_EQ(state.WorldVisPath, c.worldVis);
    EXPECT_EQ(state.NewLibraryEntry.Level, 30);
    EXPECT_EQ(state.NewLibraryEntry.Active, 1);
    EXPECT_EQ(state.NewLibraryEntry.Path, c.path);
    EXPECT_EQ(state.NewLibraryEntry.Title, kAddOn);
    // Pins the length of kAddOn itself, since the comparison above would still pass if both texts
    // changed alike.
    EXPECT_EQ(state.NewLibraryEntry.Title.size(), 19u);
  }
}
}  // namespace
}  // namespace mirel
