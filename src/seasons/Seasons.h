#pragma once
// Season numbers hold throughout the program: 1 winter, 2 spring, 3 summer,
// 4 fall. The number is also the index of the season's file list.
#include <cstdint>

#include "platform/Clock.h"

namespace mirel {

// The day of the month plus 31 times the month (1 January is 32, 31 December
// 403). Months shorter than 31 days leave gaps; the value only orders the
// days of one year.
int DayValue(int day, int month);

// The season of a day value. Each season begins on the 21st of March, June,
// September or December, which belongs to the season it begins.
int16_t SeasonOfDayValue(int dayValue);

// The season of a date.
int16_t SeasonOf(const CalendarDate& date);

// The season's folder under SourceDir, with its trailing backslash
// ("WINTER\"); empty for a number that names no season.
const char* SeasonSourceFolder(int16_t season);

}  // namespace mirel
