#pragma once
#include <string>

namespace mirel {

struct CalendarDate {
  int Year;
  int Month;  // 1 January .. 12 December
  int Day;    // 1 .. 31
};

// Today's date on the local clock; or the day named by the environment
// variable MIREL_TODAY, as YYYY-MM-DD ("2024-03-21"), a day that exists.
// The variable is how a test runs the real program on a day of its
// choosing (the season of an install is the season of today) without
// changing the clock of the machine it runs on; a value of any other form
// is not looked at, and the clock's date holds.
CalendarDate TodayLocal();

// The name of that variable.
constexpr const char* kTodayVariable = "MIREL_TODAY";

// A date in the user's short date format ("20/12/2025", "12/20/2025", ...);
// a date that does not exist raises a Failure.
std::string ShortDateText(const CalendarDate& date);

}  // namespace mirel
