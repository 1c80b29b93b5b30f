// The REF and AMT writers that every loop uses for a reference or an amount taken from a
// table or a field: the value rules, the dental qualifier filters and the widths.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// REF01 the qualifier, REF02 the value cut to 30/50 and trimmed. A value "0" writes
// nothing; in dental mode only the dental reference qualifiers are written. trace_label
// names the caller's use. Returns whether the segment was written.
bool REF_2300(x12out::Output& x12, std::string_view qualifier, std::string_view value,
              const char* trace_label = "REF_2300");

// A secondary identifier as REF: like REF_2300 without the dental filter, and under 5010 an
// identifier with a payer identifier adds REF04 "2U" and that payer identifier.
bool REF_2300_ID(x12out::Output& x12, std::string_view qualifier, std::string_view identifier,
                 std::string_view payer_identifier);

// AMT01 the qualifier, AMT02 the amount. An amount "0" writes nothing, one beginning with
// "Z" is written as "0"; in dental mode only the dental amount qualifiers are written.
bool AMT_2300(x12out::Output& x12, std::string_view qualifier, std::string_view amount);

}  // namespace segments
