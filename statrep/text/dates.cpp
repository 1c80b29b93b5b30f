// X12 dates (CCYYMMDD and CCYYMMDD-CCYYMMDD) in the MM/DD/CCYY form of the report: checked
// as calendar dates, written without a library call.
#include "statrep/text/dates.h"

namespace statrep {

namespace {

// Writes "MM/DD/CCYY" of eight characters CCYYMMDD to the ten characters at `out`; false,
// with nothing written, when they are not a calendar date.
bool us_date(std::string_view digits, char* out) {
    int value[8];
    for (std::size_t i = 0; i < 8; ++i) {
        if (digits[i] < '0' || digits[i] > '9') return false;
        value[i] = digits[i] - '0';
    }
    const int year = value[0] * 1000 + value[1] * 100 + value[2] * 10 + value[3];
    const int month = value[4] * 10 + value[5];
    const int day = value[6] * 10 + value[7];
    if (!IsCalendarDate(year, month, day)) return false;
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
