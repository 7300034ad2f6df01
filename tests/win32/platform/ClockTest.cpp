/*
 * Checks the text made for a short date and the day taken for today, which an environment variable
 * may set in the clock's place. The tests of that variable set it through a guard object, ask
 * TodayLocal and compare the answer with the day named or with the system's clock. The variable
 * belongs to the whole process, so the guard has to live across the call and be gone before the
 * next value.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "common/Failure.h"
#include "platform/Clock.h"

namespace mirel {
namespace {

TEST(Clock, ShortDateNamesDayMonthAndYear) {
  // The order and separators are the user's; the numbers are the date's.
  std::string text = ShortDateText({2024, 2, 29});
  // An ASSERT, as erase at npos below would throw std::out_of_range.
  ASSERT_NE(text.find("29"), std::string::npos) << text;
  std::string withoutDay = text;
  withoutDay.erase(text.find("29"), 2);
  EXPECT_NE(withoutDay.find('2'), std::string::npos) << "no month in " << text;
  EXPECT_NE(withoutDay.find("24"), std::string::npos) << "no year in " << text;
  // Ten characters hold day, month and a four-digit year, as in 29/02/2024; a month written out,
  // as in 29 February 2024, takes sixteen.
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

// Sets MIREL_TODAY for one case and takes it away again.
class TodayVariable {
 public:
  explicit TodayVariable(const char* value) { SetEnvironmentVariableA(kTodayVariable, value); }
  // A null value deletes the variable, where "" would give it an empty value.
  ~TodayVariable() { SetEnvironmentVariableA(kTodayVariable, nullptr); }
  TodayVariable(const TodayVariable&) = delete;
  TodayVariable& operator=(const TodayVariable&) = delete;
};

bool SameDay(const CalendarDate& a, const CalendarDate& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

TEST(Clock, TodayIsTheDayTheVariableNames) {
  const struct {
    const char* value;
    CalendarDate day;
  } cases[] = {
      {"2024-03-20", {2024, 3, 20}}, {"2024-03-21", {2024, 3, 21}}, {"2024-02-29", {2024, 2, 29}},
      {"2023-12-31", {2023, 12, 31}}, {"2025-01-01", {2025, 1, 1}}, {"2000-02-29", {2000, 2, 29}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    TodayVariable today(c.value);
    CalendarDate day = TodayLocal();
    EXPECT_TRUE(SameDay(day, c.day)) << day.Year << "-" << day.Month << "-" << day.Day;
  }
}

CalendarDate ClockDate() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return CalendarDate{now.wYear, now.wMonth, now.wDay};
}

// The leap rule decides two of these: 2023 is not divisible by 4, and 1900 is divisible by 100 but
// not by 400, whereas 2000-02-29 above is a day.
TEST(Clock, AVariableThatNamesNoDayLeavesTheClocksDate) {
  for (const char* value : {"", "2023-02-29", "1900-02-29", "2024-13-01", "2024-00-10", "2024-04-31", "2024-3-21", "2024-03-21 ",
                            "20240321", "2024/03/21", "1000-01-01", "junk"}) {
    SCOPED_TRACE(std::string("\"") + value + "\"");
    TodayVariable today(value);
    const CalendarDate before = ClockDate();
    const CalendarDate day = TodayLocal();
    // The clock may pass midnight between the looks.
    EXPECT_TRUE(SameDay(day, before) || SameDay(day, ClockDate())) << day.Year << "-" << day.Month << "-" << day.Day;
  }
}

}  // namespace
}  // namespace mirel
