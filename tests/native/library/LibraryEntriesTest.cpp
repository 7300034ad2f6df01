/*
 * Checks how entries are found, put and removed in a LibraryImage, where the title alone decides
 * whether two entries are the same. Positions count from 1 with 0 for not found, while the Entries
 * vector is indexed from 0. EntryCount says how many entries are in use, and the tests expect it
 * to follow each change. ImageWithTitles numbers the paths by place, which shows which entry moved
 * or was overwritten.
 */
#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "LibraryFixture.h"

namespace mirel {
namespace {

using testing::ImageWithTitles;
using testing::TitlesOf;
using Titles = std::vector<std::string>;

const char* const kAddOn = "Scenery Mirel V1.00";

// The path differs from the C:\AREA ones of ImageWithTitles, so finding it in a list proves that
// this entry was stored.
LibraryEntry Titled(const std::string& title) { return {30, 1, "X:\\NEW\\*.bgl", title}; }

// Titles must be equal byte for byte: letter case and leading, doubled or trailing spaces all
// count. Among equal titles the last one wins, so A in A, B, A gives 3.
TEST(FindLibraryEntry, GivesTheLastPositionWhoseTitleIsEqual) {
  const struct {
    Titles titles;
    std::string title;
    int16_t position;
  } cases[] = {
      {{"A", "B", "C"}, "B", 2},
      {{"A", "B", "A"}, "A", 3},
      {{kAddOn, "x", kAddOn, "y"}, kAddOn, 3},
      {{}, kAddOn, 0},
      {{"A", "B"}, "C", 0},
      {{"scenery mirel v1.00"}, kAddOn, 0},
      {{"Scenery Mirel V1.00 "}, kAddOn, 0},
      {{" Scenery Mirel V1.00"}, kAddOn, 0},
      {{"Scenery Mirel V1.0"}, kAddOn, 0},
      {{"Scenery  Mirel V1.00"}, kAddOn, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title + " among " + std::to_string(c.titles.size()));
    EXPECT_EQ(FindLibraryEntry(ImageWithTitles(c.titles), Titled(c.title)), c.position);
  }
}

TEST(FindLibraryEntry, LooksAtTheTitleAloneAndOnlyAtCountedEntries) {
  LibraryImage image = ImageWithTitles({"A", "B", "C"});
  image.Entries[1].Level = 99;
  image.Entries[1].Active = 0;
  // Level, Active and Path all differ from the entry at index 1, and it is still found, as
  // position 2.
  EXPECT_EQ(FindLibraryEntry(image, {1, 1, "elsewhere", "B"}), 2);
  // The vector still holds three entries, but the count ends the search after the first, so C is
  // not found.
  image.EntryCount = 1;
  EXPECT_EQ(FindLibraryEntry(image, Titled("C")), 0);
}

// 32767 is the largest int16_t, so a full list has no position left for another entry. Putting a
// new title must raise a Failure and leave the count alone, as one more would not fit its type.
TEST(FindLibraryEntry, ReachesTheLastPositionOfAFullList) {
  LibraryImage image;
  image.Entries.assign(32767, Titled("other"));
  image.Entries.back().Title = kAddOn;
  image.EntryCount = 32767;
  EXPECT_EQ(FindLibraryEntry(image, Titled(kAddOn)), 32767);
  EXPECT_THROW(PutLibraryEntry(image, Titled("new")), Failure);
  EXPECT_EQ(image.EntryCount, 32767);
}

TEST(RemoveLibraryEntryAt, KeepsTheOrderOfTheOthers) {
  const struct {
    int16_t position;
    Titles left;
  } cases[] = {{1, {"B", "C", "D"}}, {3, {"A", "B", "D"}}, {4, {"A", "B", "C"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    LibraryImage image = ImageWithTitles({"A", "B", "C", "D"});
    RemoveLibraryEntryAt(image, c.position);
    EXPECT_EQ(TitlesOf(image), c.left);
    EXPECT_EQ(image.Entries.size(), 3u);
  }
}

TEST(RemoveLibraryEntryAt, TheOnlyEntryLeavesAnAreaListOfItsEndByteAlone) {
  LibraryImage image = ImageWithTitles({kAddOn});
  RemoveLibraryEntryAt(image, 1);
  EXPECT_EQ(image.EntryCount, 0);
  // The image is laid out before its offsets are read, since ImageWithTitles sets none of them.
  // The entry area runs from the offset at index 3 to the one at index 4.
  std::string bytes = LayOutSceneryLibrary(image);
  EXPECT_EQ(image.SectionOffsets[4] - image.SectionOffsets[3], 1);
  EXPECT_EQ(bytes[image.SectionOffsets[3]], '\0');
}

TEST(RemoveLibraryEntryAt, APositionOutsideTheListChangesNothing) {
  // With two entries the valid positions are 1 and 2; 0, the answer for a title not found, must be
  // refused like the others.
  for (int16_t position : {int16_t{0}, int16_t{-1}, int16_t{3}}) {
    SCOPED_TRACE(position);
    LibraryImage image = ImageWithTitles({"A", "B"});
    const testing::RaisedFailure failure = testing::FailureOf([&] { RemoveLibraryEntryAt(image, position); });
    EXPECT_EQ(failure.code, ErrorCode::SubscriptOutOfRange);
    EXPECT_EQ(TitlesOf(image), (Titles{"A", "B"}));
  }
}

TEST(PutLibraryEntry, ANewTitleGoesToTheTopAndTheOthersMoveDown) {
  const Titles cases[] = {{}, {"A"}, {"A", "B", "C", "D", "E", "F"}};
  for (const Titles& titles : cases) {
    SCOPED_TRACE(titles.size());
    LibraryImage image = ImageWithTitles(titles);
    LibraryImage before = image;
    PutLibraryEntry(image, Titled(kAddOn));
    Titles expected = titles;
    expected.insert(expected.begin(), kAddOn);
    EXPECT_EQ(TitlesOf(image), expected);
    EXPECT_EQ(image.Entries[0].Path, "X:\\NEW\\*.bgl");
    // Old paths carry their old number: the entry from index 0 must now stand at index 1, still
    // with C:\AREA1 and level 10.
    for (size_t i = 0; i < titles.size(); ++i) {
      EXPECT_EQ(image.Entries[i + 1].Path, before.Entries[i].Path);
      EXPECT_EQ(image.Entries[i + 1].Level, before.Entries[i].Level);
    }
  }
}

TEST(PutLibraryEntry, AKnownTitleIsOverwrittenWhereItStands) {
  LibraryImage image = ImageWithTitles({"A", "B", "C", "D", kAddOn, "F"});
  // Level, Active and Path are all set to something other than the new values, so a field that is
  // not overwritten shows up.
  image.Entries[4] = {12, 0, "D:\\OLD\\*.bgl", kAddOn};
  LibraryImage before = image;
  PutLibraryEntry(image, {30, 1, "C:\\FS6\\Mirel\\*.bgl", kAddOn});
  ASSERT_EQ(image.EntryCount, 6);
  EXPECT_EQ(image.Entries[4].Level, 30);
  EXPECT_EQ(image.Entries[4].Active, 1);
  EXPECT_EQ(image.Entries[4].Path, "C:\\FS6\\Mirel\\*.bgl");
  for (int i : {0, 1, 2, 3, 5}) EXPECT_EQ(image.Entries[i].Path, before.Entries[i].Path) << i;
  EXPECT_EQ(TitlesOf(image), TitlesOf(before));
}

TEST(PutLibraryEntry, OfTwoEqualTitlesTheLaterIsOverwritten) {
  LibraryImage image = ImageWithTitles({"A", kAddOn, "C", kAddOn});
  PutLibraryEntry(image, Titled(kAddOn));
  // The title stands at positions 2 and 4. The search gives the last one, so position 2 keeps its
  // numbered path and the count stays at 4.
  EXPECT_EQ(image.Entries[1].Path, "C:\\AREA2\\*.bgl");
  EXPECT_EQ(image.Entries[3].Path, "X:\\NEW\\*.bgl");
  EXPECT_EQ(image.EntryCount, 4);
}

}  // namespace
}  // namespace mirel
