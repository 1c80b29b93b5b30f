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

// A character the converters write inside elements themselves: the decimal point of
// amounts, the hyphen of date ranges and negative amounts.
bool written_in_elements(int code) { return code == '.' || code == '-'; }

bool acceptable(int code) {
    if (code < 1 || code > 255 || code == ' ' || written_in_elements(code)) return false;
    return !std::isalnum(code);
}

}  // namespace

DelimiterSet delimiters_from_first_record(std::string_view first_record, size_t override_offset) {
    DelimiterSet set;
    char* slots[4] = {&set.element, &set.repetition, &set.component, &set.terminator};
    const char defaults[4] = {set.element, set.repetition, set.component, set.terminator};
    bool overridden[4] = {};
    for (size_t item = 0; item < 4; ++item) {
        size_t offset = override_offset + item * 2;
        char first = offset < first_record.size() ? first_record[offset] : ' ';
        char second = offset + 1 < first_record.size() ? first_record[offset + 1] : ' ';
        int code = decode_item(first, second);
        if (!acceptable(code)) continue;
        *slots[item] = static_cast<char>(code);
        overridden[item] = true;
    }
    // The overrides are judged against the set that will be used: one that collides with a
    // delimiter kept at its default, or with an earlier override, is refused. A refusal
    // brings a default back, which may refuse another override in turn; the defaults differ
    // from each other, so the set ends without duplicates.
    for (bool refused = true; refused;) {
        refused = false;
        for (size_t item = 0; item < 4; ++item) {
            if (!overridden[item]) continue;
            for (size_t other = 0; other < 4; ++other) {
                if (other == item || *slots[other] != *slots[item]) continue;
                if (overridden[other] && other > item) continue;  // the later override gives way
                *slots[item] = defaults[item];
                overridden[item] = false;
                refused = true;
                break;
            }
        }
    }
    return set;
}

}  // namespace x12out
