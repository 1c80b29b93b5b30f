// Conversions between seconds since the epoch and broken-down calendar time, with the
// reentrant calls each platform offers (POSIX *_r and timegm, the Windows CRT *_s and
// _mkgmtime).
#pragma once

#include <ctime>

namespace x12out {

// The local time of `seconds`.
std::tm local_time(std::time_t seconds);

// The UTC time of `seconds`.
std::tm utc_time(std::time_t seconds);

// The seconds of a UTC calendar time; normalises `value` (out-of-range fields, day of the
// week and of the year) like mktime does for local time.
std::time_t utc_seconds(std::tm& value);

}  // namespace x12out
