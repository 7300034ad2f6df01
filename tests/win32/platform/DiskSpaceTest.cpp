#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/DiskSpace.h"

namespace mirel {
namespace {

TEST(FreeSpaceMB, DriveThatDoesNotExistGivesZero) {
  const DWORD drives = GetLogicalDrives();
  ASSERT_NE(drives, 0u);
  int tried = 0;
  for (char letter = 'D'; letter <= 'Y'; ++letter) {
    if (drives & (1u << (letter - 'A'))) continue;
    const std::string root = std::string(1, letter) + ":\\";
    SCOPED_TRACE(root);
    EXPECT_EQ(FreeSpaceMB(root), 0);
    ++tried;
  }
  EXPECT_GT(tried, 0) << "every drive letter is in use";
}

TEST(FreeSpaceMB, NameThatIsNoDriveGivesZero) {
  for (const char* root : {"\\\\nosuchserver\\share\\", "?:\\", "1:\\"}) {
    SCOPED_TRACE(root);
    EXPECT_EQ(FreeSpaceMB(root), 0);
  }
}

// Run by measure-mounted-drive.sh, which mounts a file system of a known
// size as a drive and says which drive and how much should be free.
TEST(FreeSpaceMB, GivesTheFreeMillionsOfBytesOfAMountedDrive) {
  const char* drive = std::getenv("MIREL_DISKSPACE_DRIVE");
  const char* expected = std::getenv("MIREL_DISKSPACE_EXPECTED_MB");
  if (!drive || !expected) GTEST_SKIP() << "no drive mounted for this run";
  EXPECT_EQ(FreeSpaceMB(drive), std::atoi(expected)) << "drive " << drive;
}

}  // namespace
}  // namespace mirel
