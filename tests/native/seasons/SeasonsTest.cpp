/*
 * Checks the way from a date to its season: day and month make a day value, the day value gives a
 * season from 1 to 4, and that number picks the source folder.
 */
#include <gtest/gtest.h>

#include "seasons/Seasons.h"

namespace mirel {
namespace {

TEST(Seasons, DayValueIsDayPlusThirtyOneTimesMonth) {
  EXPECT_EQ(DayValue(1, 1), 32);
  EXPECT_EQ(DayValue(20, 3), 113);
  EXPECT_EQ(DayValue(31, 12), 403);
}

// No month has more than 31 days, so day values rise through the year: 31 January gives 62 and 1
// February 63. Season 1 holds both ends of the year, up to 113 and again from 393, which is 21
// December.
TEST(Seasons, EachSeasonBeginsOnTheTwentyFirst) {
  const struct {
    int day;
    int month;
    int16_t season;
  } cases[] = {
      {1, 1, 1},   {20, 3, 1},  {21, 3, 2},   {20, 6, 2},   {21, 6, 3},   {20, 9, 3},
      {21, 9, 4},  {20, 12, 4}, {21, 12, 1},  {30, 12, 1},  {31, 12, 1},  {29, 2, 1},
      {31, 1, 1},  {31, 5, 2},  {30, 11, 4},  {31, 8, 3},   {1, 10, 4},   {30, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month));
    EXPECT_EQ(SeasonOfDayValue(DayValue(c.day, c.month)), c.season);
  }
}

TEST(Seasons, ADateTakesTheSeasonOfItsDayAndMonthInAnyYear) {
  EXPECT_EQ(SeasonOf(CalendarDate{2026, 12, 20}), 4);
  EXPECT_EQ(SeasonOf(CalendarDate{2026, 12, 21}), 1);
  EXPECT_EQ(SeasonOf(CalendarDate{1997, 3, 21}), 2);
  EXPECT_EQ(SeasonOf(CalendarDate{2040, 9, 20}), 3);
}

TEST(Seasons, SourceFolderBySeasonNumber) {
  EXPECT_STREQ(SeasonSourceFolder(1), "WINTER\\");
  EXPECT_STREQ(SeasonSourceFolder(2), "SPRING\\");
  EXPECT_STREQ(SeasonSourceFolder(3), "SUMMER\\");
  EXPECT_STREQ(SeasonSourceFolder(4), "FALL\\");
  // A number outside 1 to 4 gives an empty string and not a null pointer, which EXPECT_STREQ would
  // tell apart.
  EXPECT_STREQ(SeasonSourceFolder(0), "");
  EXPECT_STREQ(SeasonSourceFolder(5), "");
}

}  // namespace
}  // namespace mirel
