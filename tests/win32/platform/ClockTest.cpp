/*
 * Turns known dates into text and looks for their numbers, expects a failure for dates no calendar
 * has, and puts today's date through the same conversion.
 */
#include <gtest/gtest.h>

#include "common/Failure.h"
#include "platform/Clock.h"

namespace mirel {
namespace {

TEST(Clock, ShortDateNamesDayMonthAndYear) {
  // The order and separators are the user's; the numbers are the date's.
  std::string text = ShortDateText({2024, 2, 29});
  // Has to stop here when the day is missing, as the erase below needs a valid position.
  ASSERT_NE(text.find("29"), std::string::npos) << text;
  std::string withoutDay = text;
  withoutDay.erase(text.find("29"), 2);
  EXPECT_NE(withoutDay.find('2'), std::string::npos) << "no month in " << text;
  // Two digits, so that both "24" and "2024" pass.
  EXPECT_NE(withoutDay.find("24"), std::string::npos) << "no year in " << text;
  EXPECT_LE(text.size(), 10u) << text;
}

TEST(Clock, DateThatDoesNotExistIsAFailure) {
  EXPECT_THROW(ShortDateText({2023, 2, 30}), Failure);
  EXPECT_THROW(ShortDateText({2024, 13, 1}), Failure);
}

TEST(Clock, TodayIsACalendarDate) {
  CalendarDate today = TodayLocal();
  EXPECT_GE(today.Year, 2024);
  EXPECT_GE(today.Month, 1);
  EXPECT_LE(today.Month, 12);
  EXPECT_GE(today.Day, 1);
  EXPECT_LE(today.Day, 31);
  EXPECT_FALSE(ShortDateText(today).empty());
}

}  // namespace
}  // namespace mirel
