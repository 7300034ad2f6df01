#include <gtest/gtest.h>

#include "install/AddOnFolder.h"

namespace mirel {
namespace {

TEST(AddOnFolder, OnlyAFullPathEndingInTheAddOnsFolderIsOne) {
  const struct {
    const char* path;
    bool isAddOnFolder;
  } cases[] = {
      {"C:\\FS6\\Mirel", true},
      {"C:\\Mirel", true},  // the chooser's "C:" and "\Mirel"
      {"d:\\Games\\Flight Simulator\\MIREL", true},
      {"\\\\server\\share\\FS6\\Mirel", true},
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
      {"C:\\FS6\\\\Mirel", false},
      {"C:\\*\\Mirel", false},
      {"C:\\FS6\\Mirel?", false},
      {"C:\\FS6\\Mirel2", false},
      {"C:\\FS6\\My Mirel", false},
      {"\\\\server\\Mirel", false},
      {"\\\\server\\share\\Mirel\\", false},
      {"1:\\Mirel", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsAddOnFolder(c.path), c.isAddOnFolder);
  }
}

}  // namespace
}  // namespace mirel
