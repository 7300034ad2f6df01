/*
 * Checks how a path and its subfolder names become the rows of a tree: one open item for each
 * level from the root down, then the subfolders, closed and one level deeper. CurrentItemIndex has
 * to find the folder itself, the last of the open items.
 */
#include <gtest/gtest.h>

#include "settings/DirectoryTree.h"

namespace mirel {
namespace {

TEST(DirectoryItems, ShowsThePathFromTheRootThenTheSubfolders) {
  std::vector<DirectoryItem> items = DirectoryItems("C:\\FS6\\Scenery", {"Alps", "Mirel"});
  ASSERT_EQ(items.size(), 5u);
  const struct {
    const char* name;
    const char* path;
    int depth;
    bool open;
  } expected[] = {
      {"C:\\", "C:\\", 0, true},
      {"FS6", "C:\\FS6", 1, true},
      {"Scenery", "C:\\FS6\\Scenery", 2, true},
      {"Alps", "C:\\FS6\\Scenery\\Alps", 3, false},
      {"Mirel", "C:\\FS6\\Scenery\\Mirel", 3, false},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].name, expected[i].name);
    EXPECT_EQ(items[i].path, expected[i].path);
    EXPECT_EQ(items[i].depth, expected[i].depth);
    EXPECT_EQ(items[i].open, expected[i].open);
  }
  EXPECT_EQ(CurrentItemIndex(items), 2);
}

TEST(DirectoryItems, ARootHoldsItsSubfoldersDirectly) {
  std::vector<DirectoryItem> items = DirectoryItems("D:\\", {"FS6"});
  ASSERT_EQ(items.size(), 2u);
  // The root already ends in a backslash, so none is added before the name.
  EXPECT_EQ(items[1].path, "D:\\FS6");
  EXPECT_EQ(items[1].depth, 1);
  EXPECT_EQ(CurrentItemIndex(items), 0);
  // A backslash at the end of a longer path is dropped and makes no empty item.
  EXPECT_EQ(DirectoryItems("D:\\FS6\\", {}).back().path, "D:\\FS6");
}

}  // namespace
}  // namespace mirel
