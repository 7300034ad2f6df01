#pragma once
#include <string>

namespace mirel {

struct CalendarDate {
  int Year;
  int Month;  // 1 January .. 12 December
  int Day;    // 1 .. 31
};

// Today's date on the local clock.
CalendarDate TodayLocal();

// A date in the user's short date format ("20/12/2025", "12/20/2025", ...);
// a date that does not exist raises a Failure.
std::string ShortDateText(const CalendarDate& date);

}  // namespace mirel
