// Decoding of the delimiter override items of the first input record.
#include "x12out/delimiter_set.h"

#include <cctype>

namespace x12out {

namespace {

// The character code an item asks for, or -1 when it asks for none.
int decode_item(char first, char second) {
    if (first == '\0' || (first == ' ' && second == ' ')) return -1;
    if (second == '\0' || second == ' ') return static_cast<unsigned char>(first);
    // Decimal code: leading blanks and a sign allowed, digits read as far as they go.
    const char item[2] = {first, second};
    size_t i = 0;
    while (i < 2 && item[i] == ' ') ++i;
    bool negative = false;
    if (i < 2 && (item[i] == '+' || item[i] == '-')) {
        negative = item[i] == '-';
        ++i;
    }
    int value = 0;
    while (i < 2 && item[i] >= '0' && item[i] <= '9') value = value * 10 + (item[i++] - '0');
    return negative ? -value : value;
}

bool acceptable(int code) {
    if (code < 1 || code > 255 || code == ' ') return false;
    return !std::isalnum(code);
}

}  // namespace

DelimiterSet delimiters_from_first_record(std::string_view first_record) {
    DelimiterSet set;
    char* slots[4] = {&set.element, &set.repetition, &set.component, &set.terminator};
    for (size_t item = 0; item < 4; ++item) {
        size_t offset = kDelimiterOverrideOffset + item * 2;
        char first = offset < first_record.size() ? first_record[offset] : ' ';
        char second = offset + 1 < first_record.size() ? first_record[offset + 1] : ' ';
        int code = decode_item(first, second);
        if (!acceptable(code)) continue;
        char candidate = static_cast<char>(code);
        bool duplicate = false;
        for (size_t other = 0; other < 4; ++other) {
            if (other != item && *slots[other] == candidate) duplicate = true;
        }
        if (!duplicate) *slots[item] = candidate;
    }
    return set;
}

}  // namespace x12out
