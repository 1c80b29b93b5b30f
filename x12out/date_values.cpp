// Checks of the X12 date and time types.
#include "x12out/date_values.h"

namespace x12out {

namespace {

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

int number_at(std::string_view text, size_t at, size_t width) {
    int value = 0;
    for (size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool is_day_of(int year, int month, int day) {
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    int days = kDaysInMonth[month - 1] + (month == 2 && is_leap_year(year) ? 1 : 0);
    return day <= days;
}

// YYMMDD read in the century 2000, where a 29 February falls every fourth year.
bool is_short_calendar_date(std::string_view yymmdd) {
    return yymmdd.size() == 6 && all_digits(yymmdd) &&
           is_day_of(2000 + number_at(yymmdd, 0, 2), number_at(yymmdd, 2, 2), number_at(yymmdd, 4, 2));
}

// Two dates of the given width joined by "-", each passing the check, in order (dates of
// one width order as text).
template <typename DateCheck>
bool is_range_of(std::string_view range, size_t width, DateCheck is_date) {
    if (range.size() != 2 * width + 1 || range[width] != '-') return false;
    std::string_view from = range.substr(0, width);
    std::string_view through = range.substr(width + 1);
    return is_date(from) && is_date(through) && from <= through;
}

}  // namespace

bool is_calendar_date(std::string_view ccyymmdd) {
    return ccyymmdd.size() == 8 && all_digits(ccyymmdd) &&
           is_day_of(number_at(ccyymmdd, 0, 4), number_at(ccyymmdd, 4, 2), number_at(ccyymmdd, 6, 2));
}

bool is_time_of_day(std::string_view time) {
    size_t n = time.size();
    if (!(n == 4 || n == 6 || n == 7 || n == 8) || !all_digits(time)) return false;
    if (number_at(time, 0, 2) > 23 || number_at(time, 2, 2) > 59) return false;
    return n == 4 || number_at(time, 4, 2) <= 59;
}

bool is_date_range(std::string_view range) { return is_range_of(range, 8, is_calendar_date); }

bool is_date_of_format(std::string_view format, std::string_view value) {
    if (format == "D8") return is_calendar_date(value);
    if (format == "RD8") return is_date_range(value);
    if (format == "RD6") return is_range_of(value, 6, is_short_calendar_date);
    if (format == "DT") return value.size() == 12 && is_calendar_date(value.substr(0, 8)) &&
                               is_time_of_day(value.substr(8));
    if (format == "TM") return is_time_of_day(value);
    return true;
}

}  // namespace x12out
