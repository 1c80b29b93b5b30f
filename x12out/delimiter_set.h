// The X12 delimiters of a run: element separator, repetition separator, component
// separator and segment terminator, with the overrides a first record may carry.
#pragma once

#include <string_view>

namespace x12out {

struct DelimiterSet {
    char element = '*';
    char repetition = '^';
    char component = '>';
    char terminator = '~';
};

// Offsets of the four two-byte override items in the first record, in the order element,
// repetition, component, terminator: profconv's file header (AA0) and instconv's (01).
inline constexpr size_t kDelimiterOverrideOffset = 444;
inline constexpr size_t kInstitutionalDelimiterOverrideOffset = 375;

// Applies the override items found in the first record. An item of two blanks, or one
// starting with NUL, keeps the default; an item whose second byte is blank or NUL gives
// its first byte; any other item is a decimal character code. A result that is NUL, a
// space, outside 1-255, a letter or digit, "." or "-" (both written inside elements) keeps
// the default; so does one that collides with another delimiter of the final set (a
// default that stays, or an earlier override that stays). Columns beyond the end of the
// record count as blanks.
DelimiterSet delimiters_from_first_record(std::string_view first_record,
                                          size_t override_offset = kDelimiterOverrideOffset);

}  // namespace x12out
