// The DTP segment, its date formats and the institutional format codes.
#include "segments/date_segments.h"

#include <cstring>

#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace segments {

namespace {

struct DateFormat {
    std::string_view name;
    size_t length;                // characters a date of this format has
    std::string_view empty_date;  // a date beginning with this is no date
};

constexpr DateFormat kDateFormats[] = {
    {"TM", 4, "9900"},
    {"DT", 12, "000000000001"},
    {"D8", 8, "00000000"},
    {"RD6", 13, "000000-000000"},
    {"RD8", 17, "00000000-00000000"},
};

const DateFormat* find_format(std::string_view name) {
    for (const DateFormat& format : kDateFormats) {
        if (format.name == name) return &format;
    }
    return nullptr;
}

}  // namespace

bool DTP(x12out::Output& x12, std::string_view qualifier, std::string_view format, std::string_view& date) {
    const DateFormat* known = find_format(format);
    if (format == "TM" && (date == "  00" || date == "00")) date = {};
    if (known && begins_with(date, known->empty_date)) date = {};
    // A value that is no date of its format (30 February, a range running backwards, hour
    // 25) is no date either.
    if (!x12out::is_date_of_format(format, date)) date = {};

    // "DTP", qualifier, format and separators are 10 characters more than the format's
    // length: a date shorter than its format writes nothing.
    size_t minimum_length = (known ? known->length : 0) + 10;
    // The segment's length as emitted ("DTP*qualifier*format*date", the last separator
    // dropped with an empty date); one that could not be written is not assembled.
    size_t emitted = 5 + qualifier.size() + format.size() + (date.empty() ? 0 : 1 + date.size());
    if (emitted <= minimum_length) return false;

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("DTP");
    seg.element(qualifier);
    seg.element(format);
    seg.element(date);
    return x12.emit(1, minimum_length);
}

namespace {

// An hour read as two characters: one that sorts below "00" or above "23" is no hour.
bool is_hour_outside_day(std::string_view hour) { return hour < "00" || hour > "23"; }

// The from-date of a range value: at most 8 characters, ending at a hyphen.
std::string_view from_date(std::string_view value) {
    std::string_view from = value.substr(0, 8);
    return from.substr(0, from.find('-'));
}

}  // namespace

ResolvedDate::ResolvedDate(std::string_view format_code, std::string_view value) : format_(format_code), value_(value) {
    if (format_code == "RD8-D8") {
        resolve_range(value, false);
    } else if (format_code == "RD8-D8-TRIM") {
        resolve_range(value, true);
    } else if (format_code == "TM") {
        if (value == "  00" || value == "00" || (value.size() >= 2 && is_hour_outside_day(value.substr(0, 2)))) {
            value_ = "0001";
        }
    } else if (format_code == "DT") {
        if (value.size() >= 10 && is_hour_outside_day(value.substr(8, 2))) resolve_hour(value, 8);
    }
}

void ResolvedDate::resolve_range(std::string_view value, bool trim) {
    std::string_view through = value.size() > 9 ? value.substr(9, trim ? 8 : std::string_view::npos) : "";
    bool range = !through.empty() && through != "00000000";
    if (trim && range) range = value.substr(0, 8) != through;
    if (range) {
        format_ = "RD8";
    } else {
        format_ = "D8";
        value_ = from_date(value);
    }
}

void ResolvedDate::resolve_hour(std::string_view value, size_t hour_at) {
    std::memcpy(buffer_, value.data(), hour_at);
    std::memcpy(buffer_ + hour_at, "0001", 4);
    buffer_size_ = hour_at + 4;
    in_buffer_ = true;
}

bool DTP_resolving_format(x12out::Output& x12, std::string_view qualifier, std::string_view format_code,
                          std::string_view value) {
    ResolvedDate resolved(format_code, value);
    std::string_view date = resolved.value();
    return DTP(x12, qualifier, resolved.format(), date);
}

}  // namespace segments
