// Prefix and date tests on field values and the guide widths, for the subscriber, patient
// and claim information writers.
#pragma once

#include <cstddef>
#include <string_view>

#include "segments/text_tests.h"
#include "x12out/guide.h"

namespace segments {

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
