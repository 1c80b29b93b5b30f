// The DTP segment: qualifier, date format and date, with the empty-date patterns of each
// format, for the claim, other payer and service line dates of both converters.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// DTP01 the qualifier, DTP02 the format, DTP03 the date. A date that begins with its
// format's empty pattern ("00000000" for D8, "00000000-00000000" for RD8, "000000-000000"
// for RD6, "000000000001" for DT, "9900" for TM; a TM of "00" or "  00") is no date and is
// emptied in place; a date shorter than its format writes nothing. Returns whether the
// segment was written.
bool DTP(x12out::Output& x12, std::string_view qualifier, std::string_view format, std::string_view& date);

}  // namespace segments
