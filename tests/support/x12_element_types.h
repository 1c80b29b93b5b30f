// The X12 data types of the 837 elements the converters write (decimals, whole numbers,
// dates and times) and the check of one segment's elements against them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace x12check {

// Empty or only blanks.
bool is_blank(std::string_view text);
// The name of an element, e.g. "CLM02".
std::string element_name(std::string_view segment, size_t position);

// Type R: an optional leading "-", digits with at most one ".", at least one digit.
bool is_decimal(std::string_view text);
// Type N0 as the converters write it: digits only, at least one.
bool is_unsigned_integer(std::string_view text);
// A real calendar date CCYYMMDD (leap years counted).
bool is_date_ccyymmdd(std::string_view text);
// A time HHMM, optionally followed by seconds SS and decimal seconds (up to two digits).
bool is_time(std::string_view text);

// A date (or date range, date and time, time) against its format qualifier: D8, RD8, DT,
// TM, D6 or RD6. An empty string when the value fits, else the expected form in words.
std::string date_value_problem(std::string_view format, std::string_view value);

// Problems of the typed elements of one segment (elements[0] is the segment ID; the
// component separator splits composites), one sentence each without the segment prefix,
// e.g. `CLM02 "12A" is not a decimal number`.
void check_element_types(const std::vector<std::string_view>& elements, char component,
                         std::vector<std::string>& problems);

}  // namespace x12check
