// Small tests on field values shared by the claim-level writers.
#pragma once

#include <string_view>

#include "emc/text_helpers.h"

namespace segments {

// A value is blank when nothing but characters of code 32 or less remain after trimming.
inline bool is_blank(std::string_view value) { return emc::trim_both_ends(value).empty(); }

// True when the value is one of the primary identifier qualifiers "24", "34" or "XX".
inline bool is_primary_qualifier(std::string_view qualifier) { return emc::identifier_qualifier_class(qualifier) == 1; }

}  // namespace segments
