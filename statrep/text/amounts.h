// X12 decimal amounts read as exact fixed-point money values and written in the United
// States money format of the report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace statrep {

// An X12 decimal number as a fixed-point money value with four decimal places. Accepted:
// optional blanks around, an optional sign, digits with at most one decimal point and at
// least one digit, an optional exponent ("E" or "e", optional sign, digits). Everything else
// (NaN, infinity, hexadecimal, a comma, a value beyond the fixed-point range) gives nothing.
// The decimal point is always "." whatever the machine's locale.
std::optional<std::int64_t> ParseMoneyValue(std::string_view text);
// The label followed by the amount in United States money format with two decimals
// ("$1,234.50", negative "-$1,234.50", rounded half away from zero), right-aligned in a
// field as wide as the text that came in; the empty text when the text is empty or cannot
// be converted.
std::string FormatAmount(std::string_view label, std::string_view text);
// The same appended to `out`; false, with nothing appended, where FormatAmount gives the
// empty text.
bool AppendAmount(std::string& out, std::string_view label, std::string_view text);

}  // namespace statrep
