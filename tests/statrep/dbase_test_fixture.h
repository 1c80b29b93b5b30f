// dBASE code tables made by the tests: written through the code table writer of dbf-from-csv
// (shapelib), with chosen records then marked deleted.
#pragma once

#include <shapefil.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/statrep/test_support.h"
#include "tools/dbf_from_csv/code_table_writer.h"

namespace statrep_test {

struct DbaseRecord {
    std::vector<std::string> values;
    bool deleted = false;
};

// Writes a table of character fields to `path` (whose name must end in ".DBF" or ".dbf").
inline void WriteDbaseTable(const std::string& path, const std::vector<dbf_from_csv::FieldSpec>& fields,
                            const std::vector<DbaseRecord>& records) {
    std::vector<dbf_from_csv::CsvRow> rows;
    for (const DbaseRecord& record : records) rows.push_back({0, record.values});
    dbf_from_csv::WriteCodeTable(path, fields, rows);

    DBFHandle dbf = DBFOpen(path.c_str(), "rb+");
    if (!dbf) throw std::runtime_error("cannot reopen " + path);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].deleted) DBFMarkRecordDeleted(dbf, static_cast<int>(i), 1);
    }
    DBFClose(dbf);
}

// Damages a table as a faulty writer would: the first occurrence of `marker` in the file's
// bytes is overwritten by `bytes` of the same length.
inline void OverwriteInFile(const std::string& path, const std::string& marker, const std::string& bytes) {
    if (marker.size() != bytes.size()) throw std::logic_error("marker and bytes differ in length");
    std::string content = ReadFile(path);
    std::size_t at = content.find(marker);
    if (at == std::string::npos) throw std::runtime_error("marker not in " + path);
    content.replace(at, bytes.size(), bytes);
    WriteFile(path, content);
}

// Sets or unsets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace statrep_test
