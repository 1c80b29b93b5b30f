// X12 dates (CCYYMMDD and CCYYMMDD-CCYYMMDD) in the MM/DD/CCYY form of the report
// (StringUtilities module).
#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// Writes "MM/DD/CCYY" of eight characters CCYYMMDD to the ten characters at `out`; false,
// with nothing written, when they are not a calendar date.
bool us_date(std::string_view digits, char* out) {
    std::int64_t year = DigitsValue(digits.substr(0, 4), -1);
    std::int64_t month = DigitsValue(digits.substr(4, 2), -1);
    std::int64_t day = DigitsValue(digits.substr(6, 2), -1);
    if (!IsCalendarDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day))) {
        return false;
    }
    const char text[10] = {digits[4], digits[5], '/', digits[6], digits[7], '/',
                           digits[0], digits[1], digits[2], digits[3]};
    for (int i = 0; i < 10; ++i) out[i] = text[i];
    return true;
}

}  // namespace

bool IsCalendarDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::size_t FormatX12DateTo(std::string_view text, char* out) {
    if (text.size() != 8 && text.size() != 17) return 0;
    if (!us_date(text.substr(0, 8), out)) return 0;
    if (text.size() == 17 && text.find('-') != std::string_view::npos && us_date(text.substr(9, 8), out + 11)) {
        out[10] = '-';
        return kFormattedDateMax;
    }
    return 10;
}

void AppendX12Date(std::string& out, std::string_view text) {
    char formatted[kFormattedDateMax];
    out.append(formatted, FormatX12DateTo(text, formatted));
}

std::string FormatX12Date(std::string_view text) {
    // "MM/DD/CCYY" or "MM/DD/CCYY-MM/DD/CCYY", built on the stack.
    char formatted[kFormattedDateMax];
    return std::string(formatted, FormatX12DateTo(text, formatted));
}

}  // namespace statrep
