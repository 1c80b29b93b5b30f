// Trimming, zero skipping, qualifier classes and the signed-number conversion.
#include "emc/text_helpers.h"

namespace emc {

std::string_view trim_trailing_spaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view trim_trailing_blanks(std::string_view text) {
    while (!text.empty() && is_blank_char(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view trim_leading_blanks(std::string_view text) {
    while (!text.empty() && is_blank_char(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trim_both_ends(std::string_view text) {
    return trim_leading_blanks(trim_trailing_blanks(text));
}

std::string_view copy_at_most(std::string_view text, size_t n) {
    if (text.size() > n) text = text.substr(0, n);
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return text;
}

std::string_view skip_leading_zeros(std::string_view text) {
    while (!text.empty() && text.front() == '0') text.remove_prefix(1);
    return text;
}

std::string_view skip_leading_zeros_keeping_one(std::string_view text) {
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    return text;
}

int identifier_qualifier_class(std::string_view qualifier) {
    if (qualifier.empty()) return 0;
    if (qualifier == "24" || qualifier == "34" || qualifier == "XX") return 1;
    return 2;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

enum class Sign { kPositive, kNegative, kNone };

// Decodes an overpunched sign character in place into its digit; kNone (the character
// unchanged) when it is not one of the punched characters.
Sign decode_sign(char& c) {
    char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper == '{') { c = '0'; return Sign::kPositive; }
    if (upper == '}') { c = '0'; return Sign::kNegative; }
    if (upper >= 'A' && upper <= 'I') { c = static_cast<char>('1' + (upper - 'A')); return Sign::kPositive; }
    if (upper >= 'J' && upper <= 'R') { c = static_cast<char>('1' + (upper - 'J')); return Sign::kNegative; }
    return Sign::kNone;
}

}  // namespace

std::string signed_number_to_decimal(std::string_view text, int implied_decimals) {
    if (text.empty()) return {};
    std::string digits(text);
    for (char& c : digits) {
        if (c == ' ') c = '0';
    }
    // One sign may be punched into the first character, or else into the last; after it
    // only digits may remain. Anything else (a letter inside, a point, a minus sign) is no
    // number, and an X12 amount must not carry it: the value is empty.
    Sign sign = Sign::kPositive;
    if (!is_digit(digits.front())) {
        sign = decode_sign(digits.front());
    } else if (!is_digit(digits.back())) {
        sign = decode_sign(digits.back());
    }
    if (sign == Sign::kNone) return {};
    for (char c : digits) {
        if (!is_digit(c)) return {};
    }
    const bool negative = sign == Sign::kNegative;

    // A text shorter than its implied decimals reads as if padded with leading zeros.
    size_t decimals = implied_decimals > 0 ? static_cast<size_t>(implied_decimals) : 0;
    if (digits.size() < decimals) digits.insert(0, decimals - digits.size(), '0');
    std::string joined = digits.substr(0, digits.size() - decimals);
    joined += '.';
    joined += digits.substr(digits.size() - decimals);

    // Keep the characters from the first to the last one that is above "0" or is the
    // point; a point left last loses its place.
    auto significant = [](char c) { return c > '0' || c == '.'; };
    size_t first = 0;
    while (first < joined.size() && !significant(joined[first])) ++first;
    size_t last = joined.size();
    while (last > first && !(joined[last - 1] > '0' || joined[last - 1] == '.')) --last;
    // joined[last - 1] is now the last significant character, if any.
    std::string result;
    if (last > first) {
        size_t end = last;
        if (joined[end - 1] == '.') --end;
        // A fraction that is all zeros leaves the point last: drop it too.
        result = joined.substr(first, end - first);
    }
    if (result.empty() || result == ".") return "0";
    if (negative) result.insert(0, 1, '-');
    return result;
}

}  // namespace emc
