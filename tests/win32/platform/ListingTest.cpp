/*
 * Checks what a directory listing returns for each kind asked for. Every test starts from the same
 * tree, which has one file per attribute, a visible subfolder and a hidden one, so a kind is
 * judged by which of these names come back. ListDirectory gives the names, while ListingFinds and
 * FolderHoldsAnything answer only whether there are some.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Listing.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

// The order of a listing depends on the file system, so names are sorted before they are compared.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class Listing : public ::testing::Test {
 protected:
  void SetUp() override {
    disc.WriteFile("src\\plain.bgl", "p");
    disc.WriteFile("src\\readonly.bgl", "r");
    disc.WriteFile("src\\archive.bgl", "a");
    disc.WriteFile("src\\hidden.bgl", "h");
    disc.WriteFile("src\\system.bgl", "s");
    disc.MakeFolder("src\\sub");
    disc.MakeFolder("src\\hiddensub");
    // Attributes come after all files are written, as a read-only file could not be written again.
    disc.SetAttributes("src\\readonly.bgl", FILE_ATTRIBUTE_READONLY);
    disc.SetAttributes("src\\archive.bgl", FILE_ATTRIBUTE_ARCHIVE);
    disc.SetAttributes("src\\hidden.bgl", FILE_ATTRIBUTE_HIDDEN);
    disc.SetAttributes("src\\system.bgl", FILE_ATTRIBUTE_SYSTEM);
    disc.SetAttributes("src\\hiddensub", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
  }
  TempFolder disc;
};

TEST_F(Listing, PlainFilesLeaveOutFoldersHiddenAndSystem) {
  EXPECT_EQ(Sorted(ListDirectory(disc / "src\\*.*", ListKind::PlainFiles)),
            (std::vector<std::string>{"archive.bgl", "plain.bgl", "readonly.bgl"}));
}

TEST_F(Listing, WithFoldersAddsVisibleFoldersOnly) {
  std::vector<std::string> names = Sorted(ListDirectory(disc / "src\\*.*", ListKind::WithFolders));
  // The two dot entries are folders as well and come back with this kind.
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "archive.bgl", "plain.bgl", "readonly.bgl", "sub"}));
}

TEST_F(Listing, FoldersOnlyLeaveOutFilesHiddenFoldersAndTheDotEntries) {
  // The chooser lists a folder's subfolders with this: "." and ".." there
  // would be folders to open that lead nowhere.
  EXPECT_EQ(Sorted(ListDirectory(disc / "src\\*", ListKind::FoldersOnly)), (std::vector<std::string>{"sub"}));
  // Naming a file that exists is not enough: the kind applies to a single name as it does to a
  // pattern.
  EXPECT_FALSE(ListingFinds(disc / "src\\plain.bgl", ListKind::FoldersOnly));
}

TEST_F(Listing, EverythingCountsHiddenAndSystemEntriesButNotTheDotEntries) {
  EXPECT_EQ(Sorted(ListDirectory(disc / "src\\*", ListKind::Everything)),
            (std::vector<std::string>{"archive.bgl", "hidden.bgl", "hiddensub", "plain.bgl", "readonly.bgl",
                                      "sub", "system.bgl"}));
  disc.MakeFolder("empty");
  // A new folder still lists "." and "..", so it counts as empty only because this kind leaves
  // them out.
  EXPECT_FALSE(FolderHoldsAnything(disc / "empty"));
  EXPECT_TRUE(FolderHoldsAnything(disc / "src"));
}

TEST_F(Listing, TrailingBackslashListsTheFolderContents) {
  EXPECT_EQ(Sorted(ListDirectory(disc / "src\\", ListKind::PlainFiles)),
            Sorted(ListDirectory(disc / "src\\*.*", ListKind::PlainFiles)));
}

TEST_F(Listing, SingleNamesMatchByKind) {
  const struct {
    const char* path;
    ListKind kind;
    bool found;
  } cases[] = {
      {"src\\plain.bgl", ListKind::PlainFiles, true},
      {"src\\readonly.bgl", ListKind::PlainFiles, true},
      {"src\\hidden.bgl", ListKind::PlainFiles, false},
      {"src\\hidden.bgl", ListKind::WithFolders, false},
      {"src\\system.bgl", ListKind::WithFolders, false},
      {"src\\sub", ListKind::PlainFiles, false},
      {"src\\sub", ListKind::WithFolders, true},
      {"src\\hiddensub", ListKind::WithFolders, false},
      {"src\\missing.bgl", ListKind::PlainFiles, false},
      {"nofolder\\x.bgl", ListKind::PlainFiles, false},
      {"nofolder\\", ListKind::WithFolders, false},
  };
  // A folder that does not exist gives the same false as a missing file, with or without a name
  // after the backslash, and raises no failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ListingFinds(disc / c.path, c.kind), c.found);
  }
}

TEST_F(Listing, EmptyFolderWithBackslashFindsOnlyItsDotEntries) {
  disc.MakeFolder("empty");
  EXPECT_FALSE(ListingFinds(disc / "empty\\", ListKind::PlainFiles));
  EXPECT_TRUE(ListingFinds(disc / "empty\\", ListKind::WithFolders));
}

}  // namespace
}  // namespace mirel
