// X12 dates (CCYYMMDD and CCYYMMDD-CCYYMMDD) in the MM/DD/CCYY form of the report
// (StringUtilities module).
#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// "MM/DD/CCYY" of eight characters CCYYMMDD, or nothing when they are not a calendar date.
std::optional<std::string> us_date(std::string_view digits) {
    std::int64_t year = DigitsValue(digits.substr(0, 4), -1);
    std::int64_t month = DigitsValue(digits.substr(4, 2), -1);
    std::int64_t day = DigitsValue(digits.substr(6, 2), -1);
    if (!IsCalendarDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day))) {
        return std::nullopt;
    }
    std::string text(digits.substr(4, 2));
    text += "/";
    text += digits.substr(6, 2);
    text += "/";
    text += digits.substr(0, 4);
    return text;
}

}  // namespace

bool IsCalendarDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string FormatX12Date(std::string_view text) {
    if (text.size() != 8 && text.size() != 17) return {};
    std::optional<std::string> first = us_date(text.substr(0, 8));
    if (!first) return {};
    if (text.size() == 17 && text.find('-') != std::string_view::npos) {
        if (std::optional<std::string> second = us_date(text.substr(9, 8))) return *first + "-" + *second;
    }
    return *first;
}

}  // namespace statrep
