// The X12 date and time types the writers check input values against before writing them:
// D8 (CCYYMMDD), RD8 (a D8 range), RD6 (a YYMMDD range), DT (CCYYMMDDHHMM) and TM (HHMM,
// with optional seconds and decimal seconds). A value that is not of its type is written
// as an empty element, so a receiver's syntax check never meets an impossible date.
#pragma once

#include <string_view>

namespace x12out {

// CCYYMMDD: eight digits naming a real day (month 01-12, day within the month, leap years
// by the Gregorian rule).
bool is_calendar_date(std::string_view ccyymmdd);

// HHMM, HHMMSS, HHMMSSD or HHMMSSDD: hours 00-23, minutes and seconds 00-59.
bool is_time_of_day(std::string_view time);

// CCYYMMDD-CCYYMMDD: two calendar dates, the first not after the second.
bool is_date_range(std::string_view range);

// A value of the DTP format named ("D8", "RD8", "RD6", "DT", "TM"); a format not in that
// list accepts any value.
bool is_date_of_format(std::string_view format, std::string_view value);

}  // namespace x12out
