/*
 * Takes today's date from Windows and turns dates into text by the user's locale.
 */
#include "platform/Clock.h"

#include <windows.h>

#include <vector>

#include "platform/Win32Error.h"

namespace mirel {

CalendarDate TodayLocal() {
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
  // With no buffer the call returns the size needed, final zero included: 11 for "20/12/2025".
  int size = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, nullptr, 0);
  if (size == 0) ThrowLastError(what);
  std::vector<char> text(static_cast<size_t>(size));
  int written = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, text.data(), size);
  if (written == 0) ThrowLastError(what);
  // Building from the pointer stops at the final zero, which keeps it out of the string's length.
  return std::string(text.data());
}

}  // namespace mirel
