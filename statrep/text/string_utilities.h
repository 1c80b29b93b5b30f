// The StringUtilities module: text helpers shared by the statrep modules and the functions
// that give the report its fixed look (wrapping, columns, dates, amounts and names).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace statrep {

// Removes the characters with codes 0 to 32 at both ends.
std::string Trim(std::string_view text);
// The same without a copy: the part of `text` between its leading and trailing blanks.
std::string_view TrimmedView(std::string_view text);

// ASCII-only case folding; other bytes are left as they are.
std::string UpperCaseAscii(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);

// The value of a text made only of decimal digits; an empty text or any other character
// gives fallback. Values beyond `limit` saturate at `limit`, so no text overflows.
std::int64_t DigitsValue(std::string_view text, std::int64_t fallback, std::int64_t limit = 1'000'000'000);

// Decimal text of a number, without leading zeros or blanks.
std::string DecimalText(std::int64_t value);

// Trailing blanks removed, then cut to `width` characters or filled with blanks on the right.
std::string PadRight(std::string_view text, std::size_t width);
// Blanks removed at both ends, then filled with blanks on the left up to `width`; a longer
// text stays whole.
std::string PadLeft(std::string_view text, std::size_t width);

// Up to ten wrapped lines of a description. `count` is the number of lines made, 11 when the
// text needed more than ten lines (the rest is dropped); callers treat 11 as 10.
inline constexpr int kMaxWrappedLines = 10;
struct WrappedText {
    std::array<std::string, kMaxWrappedLines> lines{};
    int count = 0;
    int LineCount() const { return count > kMaxWrappedLines ? kMaxWrappedLines : count; }
};
// Breaks the trimmed text into lines of at most width - 1 characters (the last line may be
// width long). A line breaks at the leftmost blank or hyphen among the positions width - 10
// to width of the rest, else hard at width; the blank or hyphen opens the next line.
WrappedText WrapText(std::string_view text, std::size_t width);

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

// "LAST, FIRST MIDDLE" without blanks at either end; the last name alone when there is no
// first name (an organisation).
std::string FormatPersonName(std::string_view last, std::string_view first, std::string_view middle);
// The same appended to `out`.
void AppendPersonName(std::string& out, std::string_view last, std::string_view first, std::string_view middle);

// The name column of the report, applied in place to the name that `out` holds from position
// `start` on: six blanks appended to a name shorter than 30 characters, otherwise PadRight
// to 36. Gives the width of the column.
std::size_t MakeNameColumn(std::string& out, std::size_t start);

}  // namespace statrep
