// X12 decimal amounts as United States money text for the report (StringUtilities module).
// The conversion is exact decimal arithmetic on the digits, so neither the machine's locale
// nor floating-point rounding touches the result.
#include <charconv>
#include <cstdint>
#include <limits>

#include "statrep/string_utilities.h"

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

}  // namespace

std::optional<std::int64_t> ParseMoneyValue(std::string_view input) {
    std::string text = Trim(input);
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

    std::string digits;  // every digit of the number, decimals included
    std::int64_t decimals = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (is_digit(c)) {
            digits.push_back(c);
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;

    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool exponent_negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) exponent_negative = text[at++] == '-';
        std::size_t start = at;
        while (at < text.size() && is_digit(text[at])) ++at;
        exponent = DigitsValue(std::string_view(text).substr(start, at - start), -1, kExponentLimit);
        if (exponent < 0) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;

    // The value is digits x 10^(exponent - decimals); the fixed-point value is that x 10^4.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    digits.erase(0, first);
    std::int64_t shift = exponent - decimals + kFixedDecimals;

    unsigned __int128 value = 0;
    if (shift >= 0) {
        if (static_cast<std::int64_t>(digits.size()) + shift > 19) return std::nullopt;
        for (char c : digits) {
            if (!append_digit(value, c)) return std::nullopt;
        }
        for (std::int64_t i = 0; i < shift; ++i) {
            if (!append_digit(value, '0')) return std::nullopt;
        }
    } else {
        // Drop the last -shift digits, rounding half away from zero on the first dropped one.
        std::int64_t dropped = -shift;
        std::int64_t kept = static_cast<std::int64_t>(digits.size()) - dropped;
        char rounding = '0';
        if (kept >= 0) {
            if (kept > 19) return std::nullopt;
            for (std::int64_t i = 0; i < kept; ++i) {
                if (!append_digit(value, digits[static_cast<std::size_t>(i)])) return std::nullopt;
            }
            rounding = digits[static_cast<std::size_t>(kept)];
        }
        if (rounding >= '5') ++value;
        if (value > kLargest) return std::nullopt;
    }
    std::int64_t result = static_cast<std::int64_t>(value);
    return negative ? -result : result;
}

std::string MoneyText(std::int64_t ten_thousandths) {
    bool negative = ten_thousandths < 0;
    // The magnitude of any int64 fits an unsigned 64-bit value.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ten_thousandths)
                                       : static_cast<std::uint64_t>(ten_thousandths);
    std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    // Built on the stack: at most 20 digits, 6 commas, the sign, "$" and ".CC".
    char whole[24];
    std::size_t digits = static_cast<std::size_t>(std::to_chars(whole, whole + sizeof whole, cents / 100).ptr - whole);
    char text[48];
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
    return std::string(text, length);
}

std::string FormatAmount(std::string_view label, std::string_view text) {
    if (text.empty()) return {};
    std::optional<std::int64_t> value = ParseMoneyValue(text);
    if (!value) return {};
    std::string money = MoneyText(*value);
    std::string result;
    result.reserve(label.size() + (money.size() < text.size() ? text.size() : money.size()));
    result += label;
    if (money.size() < text.size()) result.append(text.size() - money.size(), ' ');
    result += money;
    return result;
}

}  // namespace statrep
