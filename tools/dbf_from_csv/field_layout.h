// The character fields of the table, from the CSV header row: "NAME" takes the width of the
// longest value of its column (at least 1), "NAME:WIDTH" fixes the width.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/dbf_from_csv/csv_reader.h"

namespace dbf_from_csv {

inline constexpr std::size_t kMaxFieldNameLength = 10;
inline constexpr std::size_t kMaxFieldWidth = 254;
inline constexpr std::size_t kMaxRecordLength = 65535;

struct FieldSpec {
    std::string name;   // upper case
    std::size_t width;  // in bytes
};

// The fields named by the header (rows[0]) with their widths, after checking every data row:
// each has as many values as the header, and no value is longer than its field or holds a NUL
// byte. Names are 1 to 10 letters, digits or underscores starting with a letter, unique
// without regard to case, and are stored in upper case; widths are 1 to 254. Throws ToolError.
std::vector<FieldSpec> FieldLayout(const std::vector<CsvRow>& rows);

}  // namespace dbf_from_csv
