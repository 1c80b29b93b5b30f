// General text helpers shared by the statrep modules: trimming, ASCII case, digits, decimal
// text and columns filled with blanks.
#pragma once

#include <cstddef>
#include <cstdint>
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

}  // namespace statrep
