// dBASE tables written with shapelib through I/O hooks that use the exact output path.
#include "tools/dbf_from_csv/code_table_writer.h"

#include <shapefil.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/dbf_from_csv/tool_error.h"

namespace dbf_from_csv {

namespace {

constexpr const char kCreateSuffix[] = ".dbf";
constexpr std::size_t kCreateSuffixLength = sizeof kCreateSuffix - 1;

// shapelib replaces the extension of the name it is given by ".dbf" and removes a ".cpg" file
// beside it. WriteCodeTable hands it the real path with ".dbf" appended, so this hook
// receives that path plus ".dbf" and opens the real path; any other name is refused.
SAFile open_exact_output(const char* filename, const char* access) {
    std::string name(filename);
    if (name.size() <= kCreateSuffixLength ||
        name.compare(name.size() - kCreateSuffixLength, kCreateSuffixLength, kCreateSuffix) != 0) {
        return nullptr;
    }
    return reinterpret_cast<SAFile>(std::fopen(name.substr(0, name.size() - kCreateSuffixLength).c_str(), access));
}

// No code page file is written, and none beside the output is removed.
int keep_other_files(const char*) { return 0; }

void ignore_library_message(const char*) {}

}  // namespace

void WriteCodeTable(const std::string& path, const std::vector<FieldSpec>& fields,
                    const std::vector<CsvRow>& records) {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = open_exact_output;
    hooks.Remove = keep_other_files;
    hooks.Error = ignore_library_message;
    DBFHandle dbf = DBFCreateLL((path + kCreateSuffix).c_str(), nullptr, &hooks);
    if (!dbf) throw ToolError("cannot create " + path);

    bool written = true;
    std::size_t record_length = 1;
    for (const FieldSpec& field : fields) {
        written = written && DBFAddField(dbf, field.name.c_str(), FTString, static_cast<int>(field.width), 0) >= 0;
        record_length += field.width;
    }
    for (std::size_t r = 0; written && r < records.size(); ++r) {
        for (std::size_t f = 0; written && f < fields.size(); ++f) {
            written = DBFWriteStringAttribute(dbf, static_cast<int>(r), static_cast<int>(f),
                                              records[r].values[f].c_str()) != 0;
        }
    }
    DBFClose(dbf);
    if (!written) throw ToolError("cannot write the records of " + path);

    // The library does not report failed writes: the file must have its full size (header with
    // its terminator, the records, and the end-of-file mark).
    std::uintmax_t expected = 32 + 32 * fields.size() + 1 + records.size() * record_length + 1;
    std::error_code error;
    if (std::filesystem::file_size(path, error) != expected || error) {
        throw ToolError("cannot write " + path + " completely");
    }
}

std::size_t ConvertCsvFile(const std::string& csv_path, const std::string& dbf_path) {
    std::ifstream in(csv_path, std::ios::binary);
    if (!in) throw ToolError("cannot open " + csv_path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ToolError("cannot read " + csv_path);

    std::vector<CsvRow> rows = ParseCsv(text.str());
    std::vector<FieldSpec> fields = FieldLayout(rows);
    std::vector<CsvRow> records(rows.begin() + 1, rows.end());
    try {
        WriteCodeTable(dbf_path, fields, records);
    } catch (const ToolError&) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(dbf_path, ignored)) std::filesystem::remove(dbf_path, ignored);
        throw;
    }
    return records.size();
}

}  // namespace dbf_from_csv
