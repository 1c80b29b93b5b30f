// Person names ("LAST, FIRST MIDDLE") and the name column of the report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace statrep {

// "LAST, FIRST MIDDLE" without blanks at either end; the last name alone when there is no
// first name (an organisation).
std::string FormatPersonName(std::string_view last, std::string_view first, std::string_view middle);
// The same appended to `out`.
void AppendPersonName(std::string& out, std::string_view last, std::string_view first, std::string_view middle);

// The name column of the report, applied in place to the name that `out` holds from position
// `start` on: six blanks appended to a name shorter than 30 characters, otherwise PadRight
// to 36. Gives the width of the column.
std::size_t MakeNameColumn(std::string& out, std::size_t start);

}  // namespace statrep
