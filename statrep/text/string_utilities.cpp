// General text helpers: trimming, ASCII case, digits, decimal text and blank-filled columns.
#include "statrep/text/string_utilities.h"

#include <cstring>

namespace statrep {

// The result points into the caller's characters, so it must not outlive them; a text of blanks
// alone gives an empty view.
std::string_view TrimmedView(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    // Fixed-width fields end in long runs of blanks: those go eight characters at a time.
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
    // The length check keeps the eight-byte read inside what is left of the text. With "AB" and
    // twelve blanks, one round drops eight and the loop below drops four.
    while (last - first >= 8) {
        std::uint64_t tail;
        // Copying avoids an unaligned read, and byte order does not matter because all eight bytes
        // compared are equal.
        std::memcpy(&tail, text.data() + last - 8, 8);
        if (tail != kEightBlanks) break;
        last -= 8;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return text.substr(first, last - first);
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

static char upper_ascii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upper_ascii(c);
    return result;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Bytes outside a to z must match exactly.
        if (upper_ascii(a[i]) != upper_ascii(b[i])) return false;
    }
    return true;
}

std::int64_t DigitsValue(std::string_view text, std::int64_t fallback, std::int64_t limit) {
    if (text.empty()) return fallback;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return fallback;
        // Digits past the limit are still checked but no longer added, so a later letter gives the
        // fallback. With limit 100, "1234" stops growing at 123 and returns 100.
        if (value < limit) value = value * 10 + (c - '0');
    }
    return value < limit ? value : limit;
}

std::string DecimalText(std::int64_t value) { return std::to_string(value); }

static bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string PadRight(std::string_view text, std::size_t width) {
    size_t length = text.size();
    while (length > 0 && is_blank_or_control(text[length - 1])) --length;
    // With width 4, "AB" stays whole and is then filled, while "ABCDE" is cut to "ABCD".
    std::string result(text.substr(0, length < width ? length : width));
    result.resize(width, ' ');
    return result;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    std::string trimmed = Trim(text);
    // This return also keeps the unsigned subtraction below from wrapping around.
    if (trimmed.size() >= width) return trimmed;
    return std::string(width - trimmed.size(), ' ') + trimmed;
}

}  // namespace statrep
