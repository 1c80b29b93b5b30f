// Small text and number routines shared by the converters: trimming, bounded copies,
// zero skipping, identifier qualifier classes and the COBOL signed-number conversion.
#pragma once

#include <string>
#include <string_view>

namespace emc {

// Characters of code 32 or less count as blanks; so do bytes 128-255, which the
// converters have always compared as negative signed values.
constexpr bool is_blank_char(char c) { return static_cast<signed char>(c) <= 32; }

std::string_view trim_trailing_spaces(std::string_view text);  // code 32 only
std::string_view trim_trailing_blanks(std::string_view text);
std::string_view trim_leading_blanks(std::string_view text);
std::string_view trim_both_ends(std::string_view text);

// At most n characters, stopping early at a NUL.
std::string_view copy_at_most(std::string_view text, size_t n);

// The cut and trim idiom: at most n characters, then blanks removed at both ends.
inline std::string_view cut_and_trim(std::string_view text, size_t n) {
    return trim_both_ends(copy_at_most(text, n));
}

std::string_view skip_leading_zeros(std::string_view text);
std::string_view skip_leading_zeros_keeping_one(std::string_view text);

// 0 for an empty qualifier, 1 for a primary identifier qualifier ("24", "34", "XX"),
// 2 for any other qualifier.
int identifier_qualifier_class(std::string_view qualifier);

// COBOL number to X12 decimal: implied decimals, overpunched sign in the first or last
// character. "123" with 2 gives "1.23", "12}" gives "-1.2", "5" gives ".05"; an empty
// text stays empty and every zero is "0". Blanks read as zeros; a text holding any other
// character that is neither a digit nor the one punched sign ("14X5", "180.50", "-12")
// is no number and gives an empty text.
std::string signed_number_to_decimal(std::string_view text, int implied_decimals);

}  // namespace emc
