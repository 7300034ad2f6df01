/*
 * Pins which recorded paths count as the add-on's folder and how such paths are normalised.
 * IsAddOnFolder wants a full path, from a drive or a server share, whose last folder is Mirel in
 * any letter case. It accepts doubled and forward slashes, which NormaliseFolderPath reduces to
 * single backslashes.
 */
#include <gtest/gtest.h>

#include "install/AddOnFolder.h"

namespace mirel {
namespace {

// In "\\server\Mirel" the word stands where the share's name belongs, so no folder is left to
// match; a doubled separator before it changes nothing. "C:Mirel" and "\Mirel" depend on the
// current folder or drive and are refused.
TEST(AddOnFolder, OnlyAFullPathEndingInTheAddOnsFolderIsOne) {
  const struct {
    const char* path;
    bool isAddOnFolder;
  } cases[] = {
      {"C:\\FS6\\Mirel", true},
      {"C:\\Mirel", true},  // the chooser's "C:" and "\Mirel"
      {"d:\\Games\\Flight Simulator\\MIREL", true},
      {"\\\\server\\share\\FS6\\Mirel", true},
      // What a hand-made join wrote for "C:\FS6\", "E:\" and "C:/FS6".
      {"C:\\FS6\\\\Mirel", true},
      {"E:\\\\Mirel", true},
      {"C:/FS6/Mirel", true},
      {"C:\\FS6/\\Mirel", true},
      {"\\\\server\\share\\\\Mirel", true},
      {"//server/share/FS6/Mirel", true},
      {"", false},
      {"C:", false},
      {"C:\\", false},
      {"C:\\FS6", false},
      {"C:\\FS6\\Mirel\\", false},
      {"C:Mirel", false},
      {"\\Mirel", false},
      {"Mirel", false},
      {"FS6\\Mirel", false},
      {"C:\\FS6\\..\\Mirel", false},
      {"C:\\FS6\\.\\Mirel", false},
      {"C:\\*\\Mirel", false},
      {"C:\\FS6\\Mirel?", false},
      {"C:\\FS6\\Mirel2", false},
      {"C:\\FS6\\My Mirel", false},
      {"\\\\server\\Mirel", false},
      {"\\\\server\\share\\Mirel\\", false},
      {"1:\\Mirel", false},
      {"C:\\FS6\\\\", false},
      {"C:\\FS6\\Mirel\\\\", false},
      {"C:/FS6/Mirel/", false},
      {"C:\\FS6\\\\..\\Mirel", false},
      {"\\\\server\\\\Mirel", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsAddOnFolder(c.path), c.isAddOnFolder);
  }
}

// Only the pair that opens a server path keeps two. A run at the end shrinks to one backslash but
// is not removed, and IsAddOnFolder refuses a path that ends so.
TEST(AddOnFolder, NormalisedPathsHaveOneBackslashBetweenFolders) {
  const struct {
    const char* recorded;
    const char* normal;
  } cases[] = {
      {"C:\\FS6\\Mirel", "C:\\FS6\\Mirel"},
      {"C:\\FS6\\\\Mirel", "C:\\FS6\\Mirel"},
      {"E:\\\\Mirel", "E:\\Mirel"},
      {"C:/FS6/Mirel", "C:\\FS6\\Mirel"},
      {"C:\\FS6\\\\\\/Mirel", "C:\\FS6\\Mirel"},
      {"\\\\server\\share\\\\Mirel", "\\\\server\\share\\Mirel"},
      {"//server/share/Mirel", "\\\\server\\share\\Mirel"},
      {"C:\\FS6\\Mirel\\\\", "C:\\FS6\\Mirel\\"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recorded);
    EXPECT_EQ(NormaliseFolderPath(c.recorded), c.normal);
  }
}

}  // namespace
}  // namespace mirel
