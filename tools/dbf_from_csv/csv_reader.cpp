// CSV parsing for dbf-from-csv.
#include "tools/dbf_from_csv/csv_reader.h"

#include <string>

#include "tools/dbf_from_csv/tool_error.h"

namespace dbf_from_csv {

std::vector<CsvRow> ParseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<CsvRow> rows;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRow row{line, {}};
        // An empty line holds no row.
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        bool row_done = false;
        while (!row_done) {
            std::string value;
            if (i < text.size() && text[i] == '"') {
                int opened_on = line;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        throw ToolError("line " + std::to_string(opened_on) + ": a quoted value is not closed");
                    }
                    char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            value += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n') ++line;
                    value += c;
                }
                bool at_end = i >= text.size() || text[i] == ',' || text[i] == '\n' ||
                              (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
                if (!at_end) {
                    throw ToolError("line " + std::to_string(line) + ": text after the closing quote of a value");
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                       !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                    value += text[i++];
                }
            }
            row.values.push_back(std::move(value));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // End of the line or of the text.
            if (i < text.size()) i += text[i] == '\r' ? 2 : 1;
            ++line;
            row_done = true;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace dbf_from_csv
