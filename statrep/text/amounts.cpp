// X12 decimal amounts as United States money text for the report.
// The conversion is exact decimal arithmetic on the digits, so neither the machine's locale
// nor floating-point rounding touches the result.
#include "statrep/text/amounts.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

constexpr int kFixedDecimals = 4;                     // the money value keeps four decimals
constexpr std::int64_t kExponentLimit = 1'000'000;    // larger exponents saturate
constexpr unsigned __int128 kLargest = std::numeric_limits<std::int64_t>::max();

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Appends decimal digits while the value stays within the fixed-point range.
bool append_digit(unsigned __int128& value, char digit) {
    value = value * 10 + static_cast<unsigned>(digit - '0');
    return value <= kLargest;
}

// The common form of an amount, an optional sign, at most 14 digits and at most four
// decimals after a point, read directly; false for any other text, which the general
// reading below then handles.
bool plain_amount(std::string_view text, std::int64_t& value) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Digits beyond the plain form's widths are counted but not added: the text is refused
    // below, and adding them could overflow.
    std::int64_t whole = 0;
    std::size_t whole_digits = 0;
    for (; at < text.size() && is_digit(text[at]); ++at, ++whole_digits) {
        if (whole_digits < 15) whole = whole * 10 + (text[at] - '0');
    }
    std::int64_t fraction = 0;
    std::size_t decimals = 0;
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && is_digit(text[at]); ++at, ++decimals) {
            if (decimals < 5) fraction = fraction * 10 + (text[at] - '0');
        }
    }
    if (at != text.size() || whole_digits + decimals == 0 || whole_digits > 14 || decimals > 4) return false;
    for (std::size_t i = decimals; i < static_cast<std::size_t>(kFixedDecimals); ++i) fraction *= 10;
    value = whole * 10000 + fraction;
    if (negative) value = -value;
    return true;
}

}  // namespace

std::optional<std::int64_t> ParseMoneyValue(std::string_view input) {
    const std::string_view text = TrimmedView(input);
    if (std::int64_t plain = 0; plain_amount(text, plain)) return plain;
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

    // The digits of the number, decimals included, are those of `text` from `digits_begin`
    // to `digits_end` without the decimal point (at `point_at` when there is one).
    const std::size_t digits_begin = at;
    std::size_t point_at = std::string_view::npos;
    std::size_t digit_count = 0;
    std::int64_t decimals = 0;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (is_digit(c)) {
            ++digit_count;
            if (point_at != std::string_view::npos) ++decimals;
        } else if (c == '.' && point_at == std::string_view::npos) {
            point_at = at;
        } else {
            break;
        }
    }
    const std::size_t digits_end = at;
    if (digit_count == 0) return std::nullopt;

    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool exponent_negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) exponent_negative = text[at++] == '-';
        std::size_t start = at;
        while (at < text.size() && is_digit(text[at])) ++at;
        exponent = DigitsValue(text.substr(start, at - start), -1, kExponentLimit);
        if (exponent < 0) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;

    // The digits without leading zeros, read one by one past the decimal point.
    std::size_t first = digits_begin;
    while (first < digits_end && (text[first] == '0' || first == point_at)) {
        if (text[first] == '0') --digit_count;
        ++first;
    }
    if (digit_count == 0) return 0;
    auto digit_at = [&](std::size_t& position) {
        if (position == point_at) ++position;
        return text[position++];
    };

    // The value is digits x 10^(exponent - decimals); the fixed-point value is that x 10^4.
    std::int64_t shift = exponent - decimals + kFixedDecimals;
    unsigned __int128 value = 0;
    std::size_t position = first;
    if (shift >= 0) {
        if (static_cast<std::int64_t>(digit_count) + shift > 19) return std::nullopt;
        for (std::size_t i = 0; i < digit_count; ++i) {
            if (!append_digit(value, digit_at(position))) return std::nullopt;
        }
        for (std::int64_t i = 0; i < shift; ++i) {
            if (!append_digit(value, '0')) return std::nullopt;
        }
    } else {
        // Drop the last -shift digits, rounding half away from zero on the first dropped one.
        std::int64_t dropped = -shift;
        std::int64_t kept = static_cast<std::int64_t>(digit_count) - dropped;
        char rounding = '0';
        if (kept >= 0) {
            if (kept > 19) return std::nullopt;
            for (std::int64_t i = 0; i < kept; ++i) {
                if (!append_digit(value, digit_at(position))) return std::nullopt;
            }
            if (kept < static_cast<std::int64_t>(digit_count)) rounding = digit_at(position);
        }
        if (rounding >= '5') ++value;
        if (value > kLargest) return std::nullopt;
    }
    std::int64_t result = static_cast<std::int64_t>(value);
    return negative ? -result : result;
}

namespace {

// A fixed-point value (four decimals) in United States money format with two decimals,
// "$1,234.50" or "-$1,234.50", rounded half away from zero, written to `text` (room for 48
// characters); gives the length.
std::size_t money_text(std::int64_t ten_thousandths, char* text) {
    bool negative = ten_thousandths < 0;
    // The magnitude of any int64 fits an unsigned 64-bit value.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ten_thousandths)
                                       : static_cast<std::uint64_t>(ten_thousandths);
    std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    // At most 20 digits, 6 commas, the sign, "$" and ".CC".
    char whole[24];
    std::size_t digits = static_cast<std::size_t>(std::to_chars(whole, whole + sizeof whole, cents / 100).ptr - whole);
    std::size_t length = 0;
    if (negative && cents != 0) text[length++] = '-';
    text[length++] = '$';
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) text[length++] = ',';
        text[length++] = whole[i];
    }
    unsigned fraction = static_cast<unsigned>(cents % 100);
    text[length++] = '.';
    text[length++] = static_cast<char>('0' + fraction / 10);
    text[length++] = static_cast<char>('0' + fraction % 10);
    return length;
}

}  // namespace

bool AppendAmount(std::string& out, std::string_view label, std::string_view text) {
    if (text.empty()) return false;
    std::optional<std::int64_t> value = ParseMoneyValue(text);
    if (!value) return false;
    char money[48];
    const std::size_t length = money_text(*value, money);
    out += label;
    if (length < text.size()) out.append(text.size() - length, ' ');
    out.append(money, length);
    return true;
}

std::string FormatAmount(std::string_view label, std::string_view text) {
    std::string result;
    AppendAmount(result, label, text);
    return result;
}

}  // namespace statrep
