/*
 * Trims, compares and converts text by plain byte values without asking the locale, so bytes
 * outside ASCII pass through unchanged. The functions keep no state and can be called in any
 * order.
 */
#include "statrep/string_utilities.h"

namespace statrep {

// Control characters such as tabs and line ends are dropped along with blanks.
std::string Trim(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    return std::string(text.substr(first, last - first));
}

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
        if (upper_ascii(a[i]) != upper_ascii(b[i])) return false;
    }
    return true;
}

std::int64_t DigitsValue(std::string_view text, std::int64_t fallback, std::int64_t limit) {
    if (text.empty()) return fallback;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return fallback;
        // Stops growing at the limit but still checks the remaining characters: with limit 1000,
        // "12345" reaches 1234 and returns 1000, while "1234x" returns the fallback.
        if (value < limit) value = value * 10 + (c - '0');
    }
    return value < limit ? value : limit;
}

std::string DecimalText(std::int64_t value) { return std::to_string(value); }

}  // namespace statrep
