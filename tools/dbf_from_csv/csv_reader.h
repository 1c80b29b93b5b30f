// Reading CSV text into rows of values: comma separated, values in double quotes may hold
// commas, quotes (doubled) and line breaks; lines end in LF or CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dbf_from_csv {

struct CsvRow {
    int line;  // the input line the row starts on, from 1
    std::vector<std::string> values;
};

// The rows of the text, empty lines left out. A UTF-8 byte order mark at the start is
// skipped. Throws ToolError for a quote left open or text after a closing quote.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace dbf_from_csv
