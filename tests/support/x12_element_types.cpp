// The element types of the 837 segments (005010X222/X223/X224 and 004010X096/X097/X098)
// as a table, and the checks of a value against its type. Elements of codes and free text
// (ID, AN) are not listed: only amounts, quantities, counts, dates and times.
#include "tests/support/x12_element_types.h"

#include <cstdio>

#include "tests/support/x12_delimiters.h"

namespace x12check {

namespace {

enum class Type {
    kDecimal,        // R: amounts, quantities, percents
    kCount,          // N0: digits only
    kDate,           // DT: CCYYMMDD
    kTime,           // TM: HHMM[SS[d[d]]]
    kShortDate,      // ISA09: YYMMDD
    kClock,          // ISA10: HHMM exactly
    kNineDigits,     // ISA13, IEA02
    kNotEmpty,       // BHT03: present and not empty
    kTrimmed,        // GS02: no blanks at either end
    kLettersDigits,  // GS08
};

struct TypedElement {
    const char* segment;
    int position;
    Type type;
};

// The typed elements of the segments an 837 holds, by segment ID and position.
constexpr TypedElement kTypedElements[] = {
    {"ISA", 9, Type::kShortDate},  {"ISA", 10, Type::kClock},   {"ISA", 13, Type::kNineDigits},
    {"IEA", 2, Type::kNineDigits}, {"GS", 2, Type::kTrimmed},   {"GS", 4, Type::kDate},
    {"GS", 5, Type::kTime},        {"GS", 6, Type::kCount},     {"GS", 8, Type::kLettersDigits},
    {"GE", 2, Type::kCount},       {"BHT", 3, Type::kNotEmpty}, {"BHT", 4, Type::kDate},
    {"BHT", 5, Type::kTime},       {"LX", 1, Type::kCount},     {"AMT", 2, Type::kDecimal},
    {"CLM", 2, Type::kDecimal},    {"QTY", 2, Type::kDecimal},  {"MEA", 3, Type::kDecimal},
    {"MEA", 5, Type::kDecimal},    {"MEA", 6, Type::kDecimal},  {"PAT", 8, Type::kDecimal},
    {"PS1", 2, Type::kDecimal},    {"CTP", 3, Type::kDecimal},  {"CTP", 4, Type::kDecimal},
    {"SV1", 2, Type::kDecimal},    {"SV1", 4, Type::kDecimal},  {"SV2", 3, Type::kDecimal},
    {"SV2", 5, Type::kDecimal},    {"SV2", 6, Type::kDecimal},  {"SV2", 7, Type::kDecimal},
    {"SV3", 2, Type::kDecimal},    {"SV3", 6, Type::kDecimal},  {"SV5", 3, Type::kDecimal},
    {"SV5", 4, Type::kDecimal},    {"SV5", 5, Type::kDecimal},  {"SVD", 2, Type::kDecimal},
    {"SVD", 5, Type::kDecimal},    {"SVD", 6, Type::kCount},    {"CAS", 3, Type::kDecimal},
    {"CAS", 4, Type::kDecimal},    {"CAS", 6, Type::kDecimal},  {"CAS", 7, Type::kDecimal},
    {"CAS", 9, Type::kDecimal},    {"CAS", 10, Type::kDecimal}, {"CAS", 12, Type::kDecimal},
    {"CAS", 13, Type::kDecimal},   {"CAS", 15, Type::kDecimal}, {"CAS", 16, Type::kDecimal},
    {"CAS", 18, Type::kDecimal},   {"CAS", 19, Type::kDecimal}, {"CN1", 2, Type::kDecimal},
    {"CN1", 3, Type::kDecimal},    {"CN1", 5, Type::kDecimal},  {"HCP", 2, Type::kDecimal},
    {"HCP", 3, Type::kDecimal},    {"HCP", 5, Type::kDecimal},  {"HCP", 7, Type::kDecimal},
    {"HCP", 12, Type::kDecimal},   {"CR1", 2, Type::kDecimal},  {"CR1", 6, Type::kDecimal},
    {"CR2", 1, Type::kCount},      {"CR2", 2, Type::kDecimal},  {"CR2", 6, Type::kDecimal},
    {"CR2", 7, Type::kDecimal},    {"CR3", 3, Type::kDecimal},  {"CR5", 2, Type::kDecimal},
    {"CR5", 6, Type::kDecimal},    {"CR5", 7, Type::kDecimal},  {"CR5", 8, Type::kDecimal},
    {"CR5", 10, Type::kDecimal},   {"CR5", 11, Type::kDecimal}, {"CR5", 16, Type::kDecimal},
    {"CR6", 2, Type::kDate},       {"DN1", 1, Type::kDecimal},  {"DN1", 2, Type::kDecimal},
    {"DN2", 3, Type::kDecimal},    {"FRM", 4, Type::kDate},     {"FRM", 5, Type::kDecimal},
    {"MOA", 1, Type::kDecimal},    {"MOA", 2, Type::kDecimal},  {"MOA", 8, Type::kDecimal},
    {"MOA", 9, Type::kDecimal},    {"MIA", 1, Type::kDecimal},  {"MIA", 2, Type::kDecimal},
    {"MIA", 3, Type::kDecimal},    {"MIA", 4, Type::kDecimal},  {"MIA", 6, Type::kDecimal},
    {"MIA", 7, Type::kDecimal},    {"MIA", 8, Type::kDecimal},  {"MIA", 9, Type::kDecimal},
    {"MIA", 10, Type::kDecimal},   {"MIA", 11, Type::kDecimal}, {"MIA", 12, Type::kDecimal},
    {"MIA", 13, Type::kDecimal},   {"MIA", 14, Type::kDecimal}, {"MIA", 15, Type::kDecimal},
    {"MIA", 16, Type::kDecimal},   {"MIA", 17, Type::kDecimal}, {"MIA", 18, Type::kDecimal},
    {"MIA", 19, Type::kDecimal},   {"MIA", 24, Type::kDecimal},
};

// Elements whose date format is named by another element of the segment.
struct QualifiedDate {
    const char* segment;
    int qualifier_position;
    int value_position;
};

constexpr QualifiedDate kQualifiedDates[] = {
    {"DTP", 2, 3},
    {"DMG", 1, 2},
    {"PAT", 5, 6},
    {"CR6", 3, 4},
};

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

int number_at(std::string_view text, size_t start, size_t width) {
    int value = 0;
    for (size_t i = start; i < start + width; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool is_calendar_day(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    int last = kDays[month - 1] + (month == 2 && is_leap_year(year) ? 1 : 0);
    return day <= last;
}

bool is_date_yymmdd(std::string_view text) {
    return text.size() == 6 && all_digits(text) &&
           is_calendar_day(2000 + number_at(text, 0, 2), number_at(text, 2, 2), number_at(text, 4, 2));
}

bool is_clock_hhmm(std::string_view text) {
    return text.size() == 4 && all_digits(text) && number_at(text, 0, 2) <= 23 && number_at(text, 2, 2) <= 59;
}

// Two values of one date form joined by "-", the first not after the second. Dates of
// one width in digits compare as text.
bool is_range(std::string_view text, size_t width, bool (*is_date)(std::string_view)) {
    if (text.size() != 2 * width + 1 || text[width] != '-') return false;
    std::string_view from = text.substr(0, width);
    std::string_view through = text.substr(width + 1);
    return is_date(from) && is_date(through) && from <= through;
}

bool is_date_time(std::string_view text) {
    return text.size() == 12 && is_date_ccyymmdd(text.substr(0, 8)) && is_clock_hhmm(text.substr(8));
}

bool is_letters_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out += '"';
    return out;
}

// What a value of the type must look like, or "" when it does.
const char* type_problem(Type type, std::string_view value) {
    switch (type) {
    case Type::kDecimal:
        return is_decimal(value) ? "" : "is not a decimal number";
    case Type::kCount:
        return is_unsigned_integer(value) ? "" : "is not a whole number of digits only";
    case Type::kDate:
        return is_date_ccyymmdd(value) ? "" : "is not a calendar date CCYYMMDD";
    case Type::kTime:
        return is_time(value) ? "" : "is not a time HHMM (0000-2359, optional seconds)";
    case Type::kShortDate:
        return is_date_yymmdd(value) ? "" : "is not a calendar date YYMMDD";
    case Type::kClock:
        return is_clock_hhmm(value) ? "" : "is not a time HHMM (0000-2359)";
    case Type::kNineDigits:
        return value.size() == 9 && all_digits(value) ? "" : "is not nine digits";
    case Type::kNotEmpty:
        return "";  // handled before: the element must be present at all
    case Type::kTrimmed:
        return value.front() == ' ' || value.back() == ' ' ? "has leading or trailing blanks" : "";
    case Type::kLettersDigits:
        return is_letters_digits(value) ? "" : "holds characters other than letters and digits";
    }
    return "";
}

// HI composites (C022): component 3 names the date format of component 4; components 5
// (amount) and 6 (quantity) are decimals.
void check_health_care_codes(const std::vector<std::string_view>& elements, char component,
                             std::vector<std::string>& problems) {
    for (size_t n = 1; n < elements.size(); ++n) {
        std::vector<std::string_view> parts = split_elements(elements[n], component);
        auto part = [&](size_t k) { return k <= parts.size() ? parts[k - 1] : std::string_view(); };
        std::string name = element_name("HI", n) + "-";
        if (!part(4).empty()) {
            std::string expected = date_value_problem(part(3), part(4));
            if (!expected.empty()) problems.push_back(name + "4 " + quoted(part(4)) + " " + expected);
        }
        for (size_t k : {size_t{5}, size_t{6}}) {
            if (!part(k).empty() && !is_decimal(part(k))) {
                problems.push_back(name + std::to_string(k) + " " + quoted(part(k)) + " is not a decimal number");
            }
        }
    }
}

}  // namespace

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string element_name(std::string_view segment, size_t position) {
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", position);
    return std::string(segment) + number;
}

bool is_decimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool is_unsigned_integer(std::string_view text) { return all_digits(text); }

bool is_date_ccyymmdd(std::string_view text) {
    return text.size() == 8 && all_digits(text) &&
           is_calendar_day(number_at(text, 0, 4), number_at(text, 4, 2), number_at(text, 6, 2));
}

bool is_time(std::string_view text) {
    if (!all_digits(text) || text.size() < 4 || text.size() == 5 || text.size() > 8) return false;
    if (!is_clock_hhmm(text.substr(0, 4))) return false;
    return text.size() == 4 || number_at(text, 4, 2) <= 59;
}

std::string date_value_problem(std::string_view format, std::string_view value) {
    if (format == "D8") return is_date_ccyymmdd(value) ? "" : "is not a calendar date CCYYMMDD";
    if (format == "RD8") {
        return is_range(value, 8, is_date_ccyymmdd)
                   ? ""
                   : "is not a range CCYYMMDD-CCYYMMDD of calendar dates, the first not after the second";
    }
    if (format == "DT") return is_date_time(value) ? "" : "is not a calendar date and time CCYYMMDDHHMM";
    if (format == "TM") return is_time(value) ? "" : "is not a time HHMM (0000-2359, optional seconds)";
    if (format == "D6") return is_date_yymmdd(value) ? "" : "is not a calendar date YYMMDD";
    if (format == "RD6") {
        return is_range(value, 6, is_date_yymmdd)
                   ? ""
                   : "is not a range YYMMDD-YYMMDD of calendar dates, the first not after the second";
    }
    return "has no date format: the qualifier " + quoted(format) + " is not D8, RD8, DT, TM, D6 or RD6";
}

void check_element_types(const std::vector<std::string_view>& elements, char component,
                         std::vector<std::string>& problems) {
    std::string_view id = elements[0];
    for (const TypedElement& typed : kTypedElements) {
        if (id != typed.segment) continue;
        size_t position = static_cast<size_t>(typed.position);
        std::string_view value = position < elements.size() ? elements[position] : std::string_view();
        if (typed.type == Type::kNotEmpty && value.empty()) {
            problems.push_back(element_name(id, position) + " is empty");
        }
        // Absent and all-blank elements are reported apart from their type.
        if (is_blank(value)) continue;
        const char* problem = type_problem(typed.type, value);
        if (*problem) problems.push_back(element_name(id, position) + " " + quoted(value) + " " + problem);
    }
    for (const QualifiedDate& dated : kQualifiedDates) {
        if (id != dated.segment) continue;
        size_t position = static_cast<size_t>(dated.value_position);
        if (position >= elements.size() || is_blank(elements[position])) continue;
        size_t qualifier = static_cast<size_t>(dated.qualifier_position);
        std::string expected = date_value_problem(elements[qualifier], elements[position]);
        if (!expected.empty()) {
            problems.push_back(element_name(id, position) + " " + quoted(elements[position]) + " " + expected);
        }
    }
    if (id == "HI") check_health_care_codes(elements, component, problems);
}

}  // namespace x12check
