/*
 * Supplies today's date and its text in the user's format. TodayLocal prefers a valid day from the
 * environment variable and falls back to the local clock. ShortDateText leaves the wording to the
 * system's date formatting, and turns its refusal into a Failure.
 */
#include "platform/Clock.h"

#include <windows.h>

#include <vector>

#include "platform/Win32Error.h"

namespace mirel {

namespace {

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // By these rules 2000 is a leap year and 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The day that MIREL_TODAY names, when it names one: four digits, a
// hyphen, two digits, a hyphen, two digits, and a day that the calendar
// has. (Wine's SystemTimeToFileTime takes 29 February of any year.)
bool DayOfVariable(CalendarDate& day) {
  char text[16];
  DWORD length = GetEnvironmentVariableA(kTodayVariable, text, sizeof text);
  // An unset variable gives 0, and a value too long for text gives the size it needs, above 16;
  // both are turned down here, before text is read.
  if (length != 10) return false;
  for (DWORD i = 0; i < length; ++i) {
    const bool hyphen = i == 4 || i == 7;
    if (hyphen ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
  }
  auto number = [&](int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const CalendarDate named{number(0, 4), number(5, 2), number(8, 2)};
  // Windows file times begin in 1601. The month is checked before DaysInMonth uses it as an index
  // into its table.
  if (named.Year < 1601 || named.Month < 1 || named.Month > 12 || named.Day < 1 ||
      named.Day > DaysInMonth(named.Year, named.Month)) {
    return false;
  }
  day = named;
  return true;
}

}  // namespace

CalendarDate TodayLocal() {
  CalendarDate day{};
  if (DayOfVariable(day)) return day;
  SYSTEMTIME now;
  GetLocalTime(&now);
  return CalendarDate{now.wYear, now.wMonth, now.wDay};
}

std::string ShortDateText(const CalendarDate& date) {
  SYSTEMTIME when = {};
  when.wYear = static_cast<WORD>(date.Year);
  when.wMonth = static_cast<WORD>(date.Month);
  when.wDay = static_cast<WORD>(date.Day);
  const std::string what = "formatting the date " + std::to_string(date.Year) + "-" +
                           std::to_string(date.Month) + "-" + std::to_string(date.Day);
  // Called without a buffer, this returns the size needed, counting the final zero.
  int size = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, nullptr, 0);
  if (size == 0) ThrowLastError(what);
  std::vector<char> text(static_cast<size_t>(size));
  int written = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, text.data(), size);
  if (written == 0) ThrowLastError(what);
  return std::string(text.data());
}

}  // namespace mirel
