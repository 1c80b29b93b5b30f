// Edits of fixture texts (record lines "ID | n=value | ...", pieces separated by " | ")
// for tests that damage one field of an otherwise good fixture, and the check of such a
// run's segments.
#pragma once

#include <string>
#include <string_view>

#include "conversion_files.h"

namespace test_support {

// The fixture with one field of the first record line of the given ID set to the value:
// the line's own piece for that field, if any, is taken out and "n=value" appended (a
// value with blanks at either end or a "|" is quoted). Throws std::invalid_argument when
// no line has the ID.
std::string with_field(std::string_view fixture, std::string_view record_id, unsigned field, std::string_view value);

// One field of a good fixture set to a damaged value, and the segments the run must write.
struct DamagedFieldCase {
    const char* name;
    const char* record_id;
    unsigned field;
    const char* value;
    const char* expected;                    // the segments compared, one per line:
    std::string_view segment_id;             // those beginning with this,
    std::string_view other_segment_id = {};  // and with this one when it is given
};

// Checks a run of a DamagedFieldCase: exit 0, a well-formed interchange, and the expected
// segments.
void expect_damaged_field_segments(const ConversionResult& result, const DamagedFieldCase& c);

}  // namespace test_support
