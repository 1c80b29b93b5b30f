// The local clock as the envelope writers see it. A run gets the system clock; tests give
// a fixed time so that whole output files can be compared.
#pragma once

#include <ctime>

namespace x12out {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::tm now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::tm now() const override {
        std::time_t seconds = std::time(nullptr);
        std::tm local{};
        localtime_r(&seconds, &local);
        return local;
    }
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
        std::time_t seconds = timegm(&value);  // normalises and fills the day of the year
        gmtime_r(&seconds, &time_);
    }
    std::tm now() const override { return time_; }

private:
    std::tm time_{};
};

}  // namespace x12out
