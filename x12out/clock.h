// The local clock as the envelope writers see it. A run gets the system clock; tests give
// a fixed time so that whole output files can be compared.
#pragma once

#include <ctime>

#include "x12out/calendar_time.h"

namespace x12out {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::tm now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::tm now() const override { return local_time(std::time(nullptr)); }
};

class FixedClock final : public Clock {
public:
    // year as e.g. 2026, month 1-12.
    FixedClock(int year, int month, int day, int hour, int minute) {
        std::tm value{};
        value.tm_year = year - 1900;
        value.tm_mon = month - 1;
        value.tm_mday = day;
        value.tm_hour = hour;
        value.tm_min = minute;
        value.tm_isdst = -1;
        time_ = utc_time(utc_seconds(value));  // normalises and fills the day of the year
    }
    std::tm now() const override { return time_; }

private:
    std::tm time_{};
};

}  // namespace x12out
