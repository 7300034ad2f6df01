// Links on real Unix symbolic links: links.sh makes them and names their
// folder in MIREL_LINKS_FOLDER and a drive of their own in
// MIREL_LINKS_DRIVE; it checks afterwards that the links are still links.
//
// Not reached here: the branch of MakeFolderReplacingDeadLink that removes
// a dead link the system shows with its own attributes (IsDeadLink). Wine 8
// shows a Unix symbolic link whose target is gone to no query at all:
// GetFileAttributesA and FindFirstFileA answer "file not found" for it, so
// IsDeadLink is false and the folder is made by the rename over the link.
// A fault in that branch's removal (RemoveDirectoryA for a file link or
// DeleteFileA for a folder link, or its result left unchecked) shows only
// on Windows, where a dead junction or symbolic link keeps its attributes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/Failure.h"
#include "FailureCode.h"
#include "platform/Links.h"
#include "SavedCurrentDirectory.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::FailureCodeOf;
using testing::SavedCurrentDirectory;

std::string FromEnvironment(const char* name) {
  char value[MAX_PATH] = "";
  DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    ADD_FAILURE() << name << " is not set: run this program through links.sh";
    return std::string();
  }
  return value;
}

std::string Links() { return FromEnvironment("MIREL_LINKS_FOLDER"); }
std::string Drive() { return FromEnvironment("MIREL_LINKS_DRIVE"); }

bool IsFolderOfItsOwn(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST(IsLink, TellsALinkFromAFileOrFolderOfItsOwn) {
  const std::string links = Links();
  const std::string drive = Drive();
  ASSERT_FALSE(links.empty() || drive.empty());
  const struct {
    std::string path;
    bool link;
  } cases[] = {
      {links + "\\real\\file.txt", false},
      {links + "\\real", false},
      {links + "\\real\\inner", false},
      {links + "\\file-link.txt", true},
      {links + "\\folder-link", true},
      // The file is the one named: only the folder on the way is a link.
      {links + "\\folder-link\\file.txt", false},
      {links + "\\real\\absent.txt", false},
      // The folder that would hold it is gone: as absent as a missing file
      // (the uninstall asks this of a simulator's folder that was removed).
      {links + "\\gone\\absent.txt", false},
      {links + "\\gone\\deeper\\absent.txt", false},
      // At a drive's root the folder is the root itself, "M:\", never "M:",
      // which is the drive's current folder.
      {drive + "\\plain.txt", false},
      {drive + "\\link.txt", true},
      {drive + "\\absent.txt", false},
  };
  SavedCurrentDirectory saved;
  ASSERT_TRUE(SetCurrentDirectoryA((drive + "\\sub").c_str()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    bool link = !c.link;
    EXPECT_NO_THROW(link = IsLink(c.path));
    EXPECT_EQ(link, c.link);
  }
}

TEST(IsLink, WildcardsAreRefused) {
  EXPECT_EQ(FailureCodeOf([] { IsLink(Links() + "\\real\\*.txt"); }), ErrorCode::BadFileName);
  EXPECT_EQ(FailureCodeOf([] { IsLink(Links() + "\\real\\file.tx?"); }), ErrorCode::BadFileName);
}

TEST(FinalPathOf, FollowsEveryLinkAndIsEmptyForNothing) {
  const std::string links = Links();
  ASSERT_FALSE(links.empty());
  const std::string file = FinalPathOf(links + "\\real\\file.txt");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(FinalPathOf(links + "\\file-link.txt"), file);
  EXPECT_EQ(FinalPathOf(links + "\\folder-link\\file.txt"), file);
  EXPECT_EQ(FinalPathOf(links + "\\real\\absent.txt"), "");
  EXPECT_EQ(FinalPathOf(links + "\\gone\\absent.txt"), "");
  EXPECT_EQ(FinalPathOf(links + "\\dead-file-link.txt"), "");
}

TEST(MakeFolderReplacingDeadLink, ADeadLinkGivesWayToAFolderOfItsOwn) {
  const std::string links = Links();
  ASSERT_FALSE(links.empty());
  const std::string path = links + "\\dead-folder-link";
  EXPECT_NO_THROW(MakeFolderReplacingDeadLink(path));
  EXPECT_TRUE(IsFolderOfItsOwn(path));
  EXPECT_FALSE(IsLink(path));
  EXPECT_FALSE(testing::FileExists(path + ".mirel-new"));
  // What the link led to was not made on the way.
  EXPECT_EQ(GetFileAttributesA((links + "\\gone-folder").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(MakeFolderReplacingDeadLink, NothingThereGivesAFolder) {
  testing::TempFolder temp;
  EXPECT_NO_THROW(MakeFolderReplacingDeadLink(temp / "Mirel"));
  EXPECT_TRUE(IsFolderOfItsOwn(temp / "Mirel"));
}

// Whatever holds something of someone's stays, and the refusal is told.
TEST(MakeFolderReplacingDeadLink, AnythingElseThereIsRefusedAndStays) {
  const std::string links = Links();
  ASSERT_FALSE(links.empty());
  const struct {
    std::string path;
    int code;
  } cases[] = {
      {links + "\\real", ErrorCode::FileAlreadyExists},
      {links + "\\real\\file.txt", ErrorCode::FileAlreadyExists},
      {links + "\\folder-link", ErrorCode::FileAlreadyExists},
      {links + "\\file-link.txt", ErrorCode::FileAlreadyExists},
      {links + "\\gone\\Mirel", ErrorCode::PathNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FailureCodeOf([&] { MakeFolderReplacingDeadLink(c.path); }), c.code);
  }
  EXPECT_EQ(testing::ReadFileBytes(links + "\\real\\file.txt"), "the file");
  EXPECT_TRUE(IsLink(links + "\\folder-link"));
  EXPECT_TRUE(IsLink(links + "\\file-link.txt"));
  EXPECT_EQ(GetFileAttributesA((links + "\\gone").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace mirel
