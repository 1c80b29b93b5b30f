// Edits of fixture texts (record lines "ID | n=value | ...", pieces separated by " | ")
// for tests that damage one field of an otherwise good fixture.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// The fixture with one field of the first record line of the given ID set to the value:
// the line's own piece for that field, if any, is taken out and "n=value" appended (a
// value with blanks at either end or a "|" is quoted). Throws std::invalid_argument when
// no line has the ID.
std::string with_field(std::string_view fixture, std::string_view record_id, unsigned field, std::string_view value);

}  // namespace test_support
