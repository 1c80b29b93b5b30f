// The DTP segment: qualifier, date format and date, with the empty-date patterns of each
// format, for the claim, other payer and service line dates of both converters; and the
// date rule of institutional claims, whose format codes can leave the choice between a
// single date and a range to the value.
#pragma once

#include <cstddef>
#include <string_view>

#include "emc/claim_limits.h"
#include "x12out/output.h"

namespace segments {

// A date range ("from-through") or a date followed by an hour and minutes, assembled
// without allocating.
class JoinedDate {
public:
    JoinedDate(std::string_view first, std::string_view separator, std::string_view second) {
        append(first);
        append(separator);
        append(second);
    }
    std::string_view view() const { return {text_, size_}; }

private:
    void append(std::string_view part) {
        size_t room = sizeof text_ - size_;
        size_t n = part.size() < room ? part.size() : room;
        if (n > emc::kRowWidth) n = emc::kRowWidth;  // no field value is longer
        for (size_t i = 0; i < n; ++i) text_[size_ + i] = part[i];
        size_ += n;
    }
    char text_[2 * emc::kRowWidth + 2];
    size_t size_ = 0;
};

// DTP01 the qualifier, DTP02 the format, DTP03 the date. A date that begins with its
// format's empty pattern ("00000000" for D8, "00000000-00000000" for RD8, "000000-000000"
// for RD6, "000000000001" for DT, "9900" for TM; a TM of "00" or "  00") is no date and is
// emptied in place, as is a value that is not of its format (x12out::is_date_of_format);
// a date shorter than its format writes nothing. Returns whether the segment was written.
bool DTP(x12out::Output& x12, std::string_view qualifier, std::string_view format, std::string_view& date);

// A date and its DTP format after the institutional format codes are resolved:
// - "RD8-D8": the value is a from-date, "-" and a through-date (from the tenth character);
//   a through-date that is empty or "00000000" gives "D8" with the from-date, else "RD8";
// - "RD8-D8-TRIM": from-date the first 8 characters, through-date characters 10 to 17;
//   "RD8" when the through-date is present, not "00000000" and differs from the from-date,
//   else "D8" with the from-date;
// - "TM": "00", "  00" or an hour outside "00" to "23" becomes "0001";
// - "DT": an hour (characters 9 and 10) outside "00" to "23" becomes hour 00, minute 01;
// - any other format code is the format itself and keeps its value.
// A from-date ends at the hyphen: a value that begins with "-" has no date. Characters a
// rule reads beyond the end of a short value are absent; such a value is left as it is
// (and is then too short to be written).
class ResolvedDate {
public:
    ResolvedDate(std::string_view format_code, std::string_view value);
    ResolvedDate(const ResolvedDate&) = delete;
    ResolvedDate& operator=(const ResolvedDate&) = delete;

    std::string_view format() const { return format_; }
    std::string_view value() const { return in_buffer_ ? std::string_view(buffer_, buffer_size_) : value_; }

private:
    void resolve_range(std::string_view value, bool trim);
    void resolve_hour(std::string_view value, size_t hour_at);

    std::string_view format_;
    std::string_view value_;
    char buffer_[12] = {};  // a date with its hour replaced
    size_t buffer_size_ = 0;
    bool in_buffer_ = false;
};

// The institutional DTP rule: the format code resolved as ResolvedDate does, then DTP.
bool DTP_resolving_format(x12out::Output& x12, std::string_view qualifier, std::string_view format_code,
                          std::string_view value);

}  // namespace segments
