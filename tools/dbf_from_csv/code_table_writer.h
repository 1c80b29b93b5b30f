// Writing a dBASE (.DBF) table of character fields with shapelib, and the whole conversion of
// one CSV file into one table.
#pragma once

#include <string>
#include <vector>

#include "tools/dbf_from_csv/csv_reader.h"
#include "tools/dbf_from_csv/field_layout.h"

namespace dbf_from_csv {

// Creates or replaces the file at exactly `path` with one record per row (values in field
// order, already checked by FieldLayout). Throws ToolError when the table cannot be written
// completely.
void WriteCodeTable(const std::string& path, const std::vector<FieldSpec>& fields,
                    const std::vector<CsvRow>& records);

// Reads the CSV file, lays out its fields and writes the table; the number of records
// written. On any failure the output file is removed and ToolError is thrown.
std::size_t ConvertCsvFile(const std::string& csv_path, const std::string& dbf_path);

}  // namespace dbf_from_csv
