// Small tests on field values shared by the loop writers: blanks, prefixes, empty dates,
// primary identifier qualifiers, numbers that hold nothing but zeros, and the widths of
// the claim's guide.
#pragma once

#include <cstddef>
#include <string_view>

#include "emc/text_helpers.h"
#include "x12out/guide.h"

namespace segments {

// A value is blank when nothing but characters of code 32 or less remain after trimming.
inline bool is_blank(std::string_view value) { return emc::trim_both_ends(value).empty(); }

// True when the value is one of the primary identifier qualifiers "24", "34" or "XX".
inline bool is_primary_qualifier(std::string_view qualifier) { return emc::identifier_qualifier_class(qualifier) == 1; }

// A communication number made only of zeros, whatever its length (an empty one is not).
inline bool is_all_zeros(std::string_view number) {
    return !number.empty() && number.find_first_not_of('0') == std::string_view::npos;
}

// A telephone that is empty or a run of at most ten zeros counts as no telephone.
inline bool is_zero_telephone(std::string_view telephone) {
    return telephone.size() <= 10 && telephone.find_first_not_of('0') == std::string_view::npos;
}

inline bool begins_with(std::string_view value, std::string_view prefix) {
    return value.substr(0, prefix.size()) == prefix;
}

// A date that is blank or whose first eight characters are all zeros.
inline bool is_blank_or_zero_date(std::string_view value) {
    return is_blank(value) || value.substr(0, 8) == "00000000";
}

// The width that applies under the claim's guide: a 4010 width or a 5010 width.
inline size_t guide_width(const x12out::Guide& mode, size_t width_4010, size_t width_5010) {
    return mode.is_4010() ? width_4010 : width_5010;
}

}  // namespace segments
