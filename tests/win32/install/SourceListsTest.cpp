#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "install/SourceLists.h"

namespace mirel {
namespace {

using testing::TempFolder;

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
  BuildFileList(lists, disc / "SCENERY", 5);
  EXPECT_EQ(Sorted(lists.SceneryList), (FileList{"a.bgl", "readonly.bgl"}));
  EXPECT_EQ(lists.FilesTotal, 2);
}

TEST(BuildFileList, MissingFolderOrOnlySubfoldersGiveNothing) {
  TempFolder disc;
  disc.MakeFolder("MOD\\one");
  disc.WriteFile("MOD\\two\\inside.air", "x");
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
    lists.ByIndex(index).push_back("earlier.x");
    lists.FilesTotal = 5;
    BuildFileList(lists, disc / "F", index);
    FileList& list = lists.ByIndex(index);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], "earlier.x");
    EXPECT_EQ(Sorted({list[1], list[2]}), (FileList{"one.x", "two.x"}));
    bool counted = index == 1 || index >= 5;
    EXPECT_EQ(lists.FilesTotal, counted ? 7 : 5);
  }
}

class SourceFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SourceDir = disc.Path() + "\\";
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
  SharedState state;
};

TEST_F(SourceFolders, EachFolderFillsItsOwnList) {
  ListSourceFolders(state);
  const struct {
    const FileList& list;
    const char* folder;
    size_t count;
  } expected[] = {
      {state.Files.WinterList, "WINTER", 1},  {state.Files.SpringList, "SPRING", 2},
      {state.Files.SummerList, "SUMMER", 3},  {state.Files.FallList, "FALL", 4},
      {state.Files.SceneryList, "SCENERY", 5}, {state.Files.TextureList, "TEXTURE", 6},
      {state.Files.ModList, "MOD", 7},        {state.Files.VidList, "VID", 8},
      {state.Files.AdvList, "ADV", 9},        {state.Files.WavList, "WAV_WPP", 10},
      {state.Files.BglList, "SC_BGL", 11},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.folder);
    ASSERT_EQ(e.list.size(), e.count);
    EXPECT_EQ(Sorted(e.list).front(), std::string(e.folder) + "0.dat");
  }
  // Winter and the seven install folders: 1 + 5 + 6 + ... + 11.
  EXPECT_EQ(state.Files.FilesTotal, 1 + 5 + 6 + 7 + 8 + 9 + 10 + 11);
}

TEST_F(SourceFolders, EveryPassStartsAgainFromEmptyListsAndZero) {
  ListSourceFolders(state);
  int16_t firstTotal = state.Files.FilesTotal;
  ASSERT_TRUE(DeleteFileA((disc / "SC_BGL\\SC_BGL0.dat").c_str()));
  state.Files.FilesCopied = 4;

  ListSourceFolders(state);
  EXPECT_EQ(state.Files.FilesTotal, firstTotal - 1);
  EXPECT_EQ(state.Files.BglList.size(), 10u);
  EXPECT_EQ(state.Files.WinterList.size(), 1u);
  EXPECT_EQ(state.Files.FilesCopied, 4) << "only the copy's callers reset FilesCopied";
}

TEST_F(SourceFolders, MissingFoldersGiveEmptyLists) {
  TempFolder bare;
  bare.WriteFile("WINTER\\only.bmp", "w");
  state.SourceDir = bare.Path() + "\\";
  state.Files.SceneryList.push_back("stale.bgl");
  ListSourceFolders(state);
  EXPECT_EQ(state.Files.WinterList, (FileList{"only.bmp"}));
  EXPECT_TRUE(state.Files.SceneryList.empty());
  EXPECT_EQ(state.Files.FilesTotal, 1);
}

}  // namespace
}  // namespace mirel
