// Calendar time conversions on POSIX and on Windows.
#include "x12out/calendar_time.h"

namespace x12out {

std::tm local_time(std::time_t seconds) {
    std::tm value{};
#ifdef _WIN32
    localtime_s(&value, &seconds);
#else
    localtime_r(&seconds, &value);
#endif
    return value;
}

std::tm utc_time(std::time_t seconds) {
    std::tm value{};
#ifdef _WIN32
    gmtime_s(&value, &seconds);
#else
    gmtime_r(&seconds, &value);
#endif
    return value;
}

std::time_t utc_seconds(std::tm& value) {
#ifdef _WIN32
    return _mkgmtime(&value);
#else
    return timegm(&value);
#endif
}

}  // namespace x12out
