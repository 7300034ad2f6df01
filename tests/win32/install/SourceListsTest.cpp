/*
 * Checks how the files of an installation disc are gathered into lists, one list for each source
 * folder. BuildFileList appends one folder's plain files to the list with the given index and may
 * raise FilesTotal; ListSourceFolders clears the lists and the total, then fills all eleven.
 * Spring, summer and fall are listed but not counted, so FilesTotal is not the sum of the list
 * sizes.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "install/SourceLists.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

// Takes its argument by value, so the caller's list keeps its order. Names are sorted before
// comparing because the order of a directory listing depends on the file system.
FileList Sorted(FileList names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BuildFileList, PlainFilesOfTheFirstLevelOnly) {
  TempFolder disc;
  disc.WriteFile("SCENERY\\a.bgl", "a");
  disc.WriteFile("SCENERY\\readonly.bgl", "r");
  disc.WriteFile("SCENERY\\hidden.bgl", "h");
  disc.WriteFile("SCENERY\\system.bgl", "s");
  disc.WriteFile("SCENERY\\deeper\\b.bgl", "b");
  disc.SetAttributes("SCENERY\\readonly.bgl", FILE_ATTRIBUTE_READONLY);
  disc.SetAttributes("SCENERY\\hidden.bgl", FILE_ATTRIBUTE_HIDDEN);
  disc.SetAttributes("SCENERY\\system.bgl", FILE_ATTRIBUTE_SYSTEM);

  FileLists lists;
  // Index 5 is SceneryList. A read-only file is still listed, while hidden and system files and
  // those in subfolders are passed over.
  BuildFileList(lists, disc / "SCENERY", 5);
  EXPECT_EQ(Sorted(lists.SceneryList), (FileList{"a.bgl", "readonly.bgl"}));
  EXPECT_EQ(lists.FilesTotal, 2);
}

TEST(BuildFileList, MissingFolderOrOnlySubfoldersGiveNothing) {
  TempFolder disc;
  disc.MakeFolder("MOD\\one");
  disc.WriteFile("MOD\\two\\inside.air", "x");
  // In turn: a folder holding only subfolders, one that does not exist, and one whose parent is
  // missing too.
  for (const char* folder : {"MOD", "VID", "NOFOLDER\\DEEPER"}) {
    SCOPED_TRACE(folder);
    FileLists lists;
    BuildFileList(lists, disc / folder, 7);
    EXPECT_TRUE(lists.ModList.empty());
    EXPECT_EQ(lists.FilesTotal, 0);
  }
}

TEST(BuildFileList, AppendsAndCountsAllButTheOtherSeasons) {
  TempFolder disc;
  disc.WriteFile("F\\one.x", "1");
  disc.WriteFile("F\\two.x", "2");
  for (int index = 1; index <= 11; ++index) {
    SCOPED_TRACE(index);
    FileLists lists;
    // An entry and a total from before show that the call adds to both and clears neither.
    lists.ByIndex(index).push_back("earlier.x");
    lists.FilesTotal = 5;
    BuildFileList(lists, disc / "F", index);
    FileList& list = lists.ByIndex(index);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], "earlier.x");
    EXPECT_EQ(Sorted({list[1], list[2]}), (FileList{"one.x", "two.x"}));
    // Both files are appended at every index, but indices 2 to 4 leave the total at 5, while the
    // others bring it to 5 + 2 = 7.
    bool counted = index == 1 || index >= 5;
    EXPECT_EQ(lists.FilesTotal, counted ? 7 : 5);
  }
}

// Lays out a disc with all eleven source folders, in the order of the list indices 1 to 11. The
// file names repeat the folder's name, so a list filled from the wrong folder shows by its first
// name as well as by its size.
class SourceFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    sourceDir = disc.Path() + "\\";
    const char* folders[] = {"WINTER", "SPRING", "SUMMER", "FALL", "SCENERY", "TEXTURE",
                             "MOD",    "VID",    "ADV",    "WAV_WPP", "SC_BGL"};
    // Folder n holds n files, so that each list shows where it came from.
    for (int i = 0; i < 11; ++i) {
      for (int n = 0; n <= i; ++n) {
        disc.WriteFile(std::string(folders[i]) + "\\" + folders[i] + std::to_string(n) + ".dat", "x");
      }
    }
  }
  TempFolder disc;
  FileLists files;
  std::string sourceDir;
};

TEST_F(SourceFolders, EachFolderFillsItsOwnList) {
  ListSourceFolders(files, sourceDir);
  const struct {
    // A reference to the fixture's list, not a copy, so the table has to be built after the lists
    // are filled only for the reader's sake; the sizes are read in the loop.
    const FileList& list;
    const char* folder;
    size_t count;
  } expected[] = {
      {files.WinterList, "WINTER", 1},  {files.SpringList, "SPRING", 2},
      {files.SummerList, "SUMMER", 3},  {files.FallList, "FALL", 4},
      {files.SceneryList, "SCENERY", 5}, {files.TextureList, "TEXTURE", 6},
      {files.ModList, "MOD", 7},        {files.VidList, "VID", 8},
      {files.AdvList, "ADV", 9},        {files.WavList, "WAV_WPP", 10},
      {files.BglList, "SC_BGL", 11},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.folder);
    // Fatal on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(e.list.size(), e.count);
    EXPECT_EQ(Sorted(e.list).front(), std::string(e.folder) + "0.dat");
  }
  // Winter and the seven install folders: 1 + 5 + 6 + ... + 11.
  EXPECT_EQ(files.FilesTotal, 1 + 5 + 6 + 7 + 8 + 9 + 10 + 11);
}

TEST_F(SourceFolders, EveryPassStartsAgainFromEmptyListsAndZero) {
  ListSourceFolders(files, sourceDir);
  // The total is 57 here. After one deletion the second pass must give 56; a pass that did not
  // start from zero would give 57 + 56 = 113.
  int16_t firstTotal = files.FilesTotal;
  ASSERT_TRUE(DeleteFileA((disc / "SC_BGL\\SC_BGL0.dat").c_str()));
  files.FilesCopied = 4;

  ListSourceFolders(files, sourceDir);
  EXPECT_EQ(files.FilesTotal, firstTotal - 1);
  EXPECT_EQ(files.BglList.size(), 10u);
  EXPECT_EQ(files.WinterList.size(), 1u);
  EXPECT_EQ(files.FilesCopied, 4) << "only the copy's callers reset FilesCopied";
}

TEST_F(SourceFolders, MissingFoldersGiveEmptyLists) {
  TempFolder bare;
  bare.WriteFile("WINTER\\only.bmp", "w");
  sourceDir = bare.Path() + "\\";
  // SCENERY is absent from this disc, so the stale name goes only if the list is cleared even when
  // there is no folder to read.
  files.SceneryList.push_back("stale.bgl");
  ListSourceFolders(files, sourceDir);
  EXPECT_EQ(files.WinterList, (FileList{"only.bmp"}));
  EXPECT_TRUE(files.SceneryList.empty());
  EXPECT_EQ(files.FilesTotal, 1);
}

}  // namespace
}  // namespace mirel
