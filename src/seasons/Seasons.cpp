/*
 * Turns a date into one comparable number, and that number into a season and its folder.
 */
#include "seasons/Seasons.h"

namespace mirel {

int DayValue(int day, int month) { return day + 31 * month; }

int16_t SeasonOfDayValue(int dayValue) {
  // 20 March is 113 and still winter; 21 March is 114 and already spring.
  if (dayValue < DayValue(21, 3)) return 1;
  if (dayValue < DayValue(21, 6)) return 2;
  if (dayValue < DayValue(21, 9)) return 3;
  if (dayValue < DayValue(21, 12)) return 4;
  // From 21 December, 393, it is winter again.
  return 1;
}

int16_t SeasonOf(const CalendarDate& date) { return SeasonOfDayValue(DayValue(date.Day, date.Month)); }

const char* SeasonSourceFolder(int16_t season) {
  switch (season) {
    case 1: return "WINTER\\";
    case 2: return "SPRING\\";
    case 3: return "SUMMER\\";
    case 4: return "FALL\\";
    default: return "";
  }
}

}  // namespace mirel
