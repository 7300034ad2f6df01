/*
 * Checks how installed files and folders are taken away without touching what else is there.
 * DeleteListedFiles is given names and must remove plain files with exactly those names, while
 * RemoveFolderIfEmpty must remove a folder only if it holds nothing. Both can be called with a
 * KeptEntries record, to which the folder check adds what it left and why, or without one. The
 * tests judge the outcome by the tree left on disc.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "install/RemoveFiles.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;
using testing::TreeBelow;
using Paths = std::vector<std::string>;

// Plain files, a hidden and a system file and a folder that the patterns
// below could all match by name.
void MakeMatchingNames(const TempFolder& folder) {
  // As a wildcard, ?.bgl would take a.bgl and b.bgl, and *.bgl would take ab.bgl as well; c.txt
  // matches neither. A deletion that expanded patterns would therefore show in the tree.
  for (const char* name : {"a.bgl", "b.bgl", "ab.bgl", "c.txt", "hidden.bgl", "system.bgl"}) {
    folder.WriteFile(name, name);
  }
  folder.SetAttributes("hidden.bgl", FILE_ATTRIBUTE_HIDDEN);
  folder.SetAttributes("system.bgl", FILE_ATTRIBUTE_SYSTEM);
  folder.MakeFolder("dir.bgl");
}

TEST(DeleteListedFiles, DeletesExactlyTheListedNamesInTheFolderHoweverItIsWritten) {
  // Only a.bgl may go. The others are a missing file, a folder, a hidden file and two patterns
  // that must be taken as literal names, so b.bgl and ab.bgl stay.
  const FileList list = {"a.bgl", "gone.bgl", "dir.bgl", "hidden.bgl", "?.bgl", "*.bgl"};
  for (const char* ending : {"", "\\", "/"}) {
    SCOPED_TRACE(std::string("folder ending in \"") + ending + "\"");
    TempFolder folder;
    MakeMatchingNames(folder);
    KeptEntries kept;

    DeleteListedFiles(folder.Path() + ending, list, kept);

    EXPECT_EQ(TreeBelow(folder.Path()), (Paths{"ab.bgl", "b.bgl", "c.txt", "dir.bgl\\", "hidden.bgl", "system.bgl"}));
    // The hidden file and the folder were listed and are still there, yet neither is noted as
    // kept.
    EXPECT_TRUE(kept.empty());
  }
  // Without a record of what is kept, as the simulator's folders are done.
  TempFolder folder;
  MakeMatchingNames(folder);
  DeleteListedFiles(folder.Path() + "\\", {"b.bgl", "c.txt"});
  EXPECT_EQ(TreeBelow(folder.Path()), (Paths{"a.bgl", "ab.bgl", "dir.bgl\\", "hidden.bgl", "system.bgl"}));
}

TEST(RemoveFolderIfEmpty, NotesEveryFolderItLeavesAndWhy) {
  TempFolder folder;
  folder.MakeFolder("Empty");
  folder.WriteFile("Full\\mine.txt", "the user's");
  KeptEntries kept;

  RemoveFolderIfEmpty(folder / "Empty", kept);
  RemoveFolderIfEmpty(folder / "Full", kept);
  // A folder that is already gone was not left behind, so it adds no entry; only Full does.
  RemoveFolderIfEmpty(folder / "Gone", kept);

  EXPECT_EQ(TreeBelow(folder.Path()), (Paths{"Full\\", "Full\\mine.txt"}));
  // Fatal on a mismatch, since kept[0] is read next.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].path, folder / "Full");
  EXPECT_EQ(kept[0].why, KeptBecause::HoldsOthers);
}

TEST(RemoveFolderIfEmpty, RemovesTheFolderOnlyWhenNothingAtAllIsLeftInIt) {
  const struct {
    const char* what;
    // The lambdas below capture nothing, which is what lets them convert to this plain function
    // pointer.
    void (*fill)(const TempFolder& folder);
    bool removed;
  } cases[] = {
      {"nothing", [](const TempFolder&) {}, true},
      {"a plain file", [](const TempFolder& f) { f.WriteFile("F\\a.bgl", "a"); }, false},
      {"a hidden file",
       [](const TempFolder& f) {
         f.WriteFile("F\\h.dat", "h");
         f.SetAttributes("F\\h.dat", FILE_ATTRIBUTE_HIDDEN);
       },
       false},
      {"a system file",
       [](const TempFolder& f) {
         f.WriteFile("F\\s.dat", "s");
         f.SetAttributes("F\\s.dat", FILE_ATTRIBUTE_SYSTEM);
       },
       false},
      {"an empty subfolder", [](const TempFolder& f) { f.MakeFolder("F\\Sub"); }, false},
      {"a hidden subfolder",
       [](const TempFolder& f) {
         f.MakeFolder("F\\Sub");
         f.SetAttributes("F\\Sub", FILE_ATTRIBUTE_HIDDEN);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    // Made before fill runs, so that the "nothing" row has an existing folder to remove.
    folder.MakeFolder("F");
    c.fill(folder);

    EXPECT_NO_THROW(RemoveFolderIfEmpty(folder / "F"));

    EXPECT_EQ(testing::FileExists(folder / "F"), !c.removed);
  }
}

TEST(RemoveFolderIfEmpty, MissingFolderIsNoFailure) {
  TempFolder folder;
  EXPECT_NO_THROW(RemoveFolderIfEmpty(folder / "Gone"));
  // Windows reports a missing parent with another error code than a missing last part, so both are
  // tried.
  EXPECT_NO_THROW(RemoveFolderIfEmpty(folder / "Gone\\Deeper"));
}

}  // namespace
}  // namespace mirel
