// X12 dates (CCYYMMDD and CCYYMMDD-CCYYMMDD) in the MM/DD/CCYY form of the report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace statrep {

// True for a calendar date of the Gregorian calendar with a year from 1 to 9999.
bool IsCalendarDate(int year, int month, int day);
// CCYYMMDD as MM/DD/CCYY, and CCYYMMDD-CCYYMMDD as MM/DD/CCYY-MM/DD/CCYY; anything else
// (another length, non-digits, an impossible date) gives the empty text. An impossible
// second date of a range leaves the first date alone.
std::string FormatX12Date(std::string_view text);
// The same written to `out` (room for kFormattedDateMax characters); gives the length, 0 for
// the empty text.
inline constexpr std::size_t kFormattedDateMax = 21;
std::size_t FormatX12DateTo(std::string_view text, char* out);
// The same appended to `out`.
void AppendX12Date(std::string& out, std::string_view text);

}  // namespace statrep
