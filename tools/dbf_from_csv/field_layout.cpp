// Field names and widths of the table built by dbf-from-csv.
#include "tools/dbf_from_csv/field_layout.h"

#include <algorithm>
#include <cctype>

#include "tools/dbf_from_csv/tool_error.h"

namespace dbf_from_csv {

namespace {

bool valid_name(const std::string& name) {
    if (name.empty() || name.size() > kMaxFieldNameLength) return false;
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "NAME" or "NAME:WIDTH"; width 0 means "from the values".
FieldSpec parse_header_cell(const std::string& cell) {
    std::size_t colon = cell.find(':');
    std::string name = cell.substr(0, colon);
    if (!valid_name(name)) {
        throw ToolError("header: field name '" + name +
                        "' must be 1 to 10 letters, digits or underscores starting with a letter");
    }
    FieldSpec field{upper(name), 0};
    if (colon == std::string::npos) return field;
    std::string width = cell.substr(colon + 1);
    bool digits = !width.empty() && width.size() <= 3 &&
                  std::all_of(width.begin(), width.end(), [](char c) { return c >= '0' && c <= '9'; });
    field.width = digits ? std::stoul(width) : 0;
    if (field.width < 1 || field.width > kMaxFieldWidth) {
        throw ToolError("header: width of field " + field.name + " must be a number from 1 to 254");
    }
    return field;
}

}  // namespace

std::vector<FieldSpec> FieldLayout(const std::vector<CsvRow>& rows) {
    if (rows.empty()) throw ToolError("the CSV file has no header row");
    std::vector<FieldSpec> fields;
    std::vector<bool> fixed;
    for (const std::string& cell : rows[0].values) {
        FieldSpec field = parse_header_cell(cell);
        for (const FieldSpec& other : fields) {
            if (other.name == field.name) throw ToolError("header: field " + field.name + " is named twice");
        }
        fixed.push_back(field.width > 0);
        fields.push_back(field);
    }

    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        std::string where = "line " + std::to_string(row.line);
        if (row.values.size() != fields.size()) {
            throw ToolError(where + ": " + std::to_string(row.values.size()) + " values, the header names " +
                            std::to_string(fields.size()) + " fields");
        }
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::string& value = row.values[f];
            if (value.find('\0') != std::string::npos) {
                throw ToolError(where + ": the value of " + fields[f].name + " holds a NUL byte");
            }
            if (fixed[f] && value.size() > fields[f].width) {
                throw ToolError(where + ": the value of " + fields[f].name + " has " +
                                std::to_string(value.size()) + " bytes, the field holds " +
                                std::to_string(fields[f].width));
            }
            if (!fixed[f] && value.size() > kMaxFieldWidth) {
                throw ToolError(where + ": the value of " + fields[f].name + " is longer than 254 bytes");
            }
            if (!fixed[f]) fields[f].width = std::max(fields[f].width, value.size());
        }
    }

    std::size_t record_length = 1;  // the deletion flag
    for (FieldSpec& field : fields) {
        field.width = std::max<std::size_t>(field.width, 1);
        record_length += field.width;
    }
    if (record_length > kMaxRecordLength) throw ToolError("the fields are wider than a dBASE record can be");
    return fields;
}

}  // namespace dbf_from_csv
