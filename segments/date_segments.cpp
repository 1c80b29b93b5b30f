// The DTP segment and its date formats.
#include "segments/date_segments.h"

#include "segments/field_tests.h"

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

}  // namespace segments
