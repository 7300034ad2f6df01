/*
 * Checks which paths change the current directory, which are passed over without a failure and
 * which raise one. Each test works in its own temporary folder and reads the current directory
 * back after the call.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "common/Failure.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "SavedCurrentDirectory.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

class Directories : public ::testing::Test {
 protected:
  TempFolder folder;

 private:
  // Declared after the folder and so destroyed before it: the temporary folder must no longer be
  // current when it is removed.
  testing::SavedCurrentDirectory savedDirectory_;
};

TEST_F(Directories, ChangesToAFolderThatIsFound) {
  folder.MakeFolder("disc");
  ChangeToDirectory(folder / "disc");
  EXPECT_EQ(CurrentDirectory(), folder / "disc");
}

TEST_F(Directories, PassesOverWhatIsNotFound) {
  folder.MakeFolder("empty");
  // A known starting point, so that staying put can be told from a change.
  SetCurrentDirectoryTo(folder.Path());
  for (const std::string& path : {folder / "missing", std::string("X:\\nowhere"), std::string()}) {
    SCOPED_TRACE(path);
    ChangeToDirectory(path);
    EXPECT_EQ(CurrentDirectory(), folder.Path());
  }
}

TEST_F(Directories, APathEndingInABackslashCountsByWhatTheFolderHolds) {
  folder.MakeFolder("empty");
  folder.WriteFile("full\\a.txt", "a");
  // Even an empty folder lists its "." entries; only a drive root can
  // list nothing at all.
  ChangeToDirectory(folder / "empty\\");
  EXPECT_EQ(CurrentDirectory(), folder / "empty");
  ChangeToDirectory(folder / "full\\");
  EXPECT_EQ(CurrentDirectory(), folder / "full");
}

TEST_F(Directories, AFileThatIsFoundButIsNoFolderIsAFailure) {
  folder.WriteFile("file.txt", "x");
  // Passing over is only for what is not found; this path is found, and entering it then fails.
  EXPECT_THROW(ChangeToDirectory(folder / "file.txt"), Failure);
}

}  // namespace
}  // namespace mirel
