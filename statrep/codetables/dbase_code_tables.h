// The code tables as the dBASE files of the billing product's data directory, each searched by
// the key expression of its index tag.
#pragma once

#include <map>
#include <string>

#include "statrep/codetables/code_table_keys.h"
#include "statrep/codetables/code_tables.h"
#include "statrep/codetables/dbase_table.h"

namespace statrep {

// The settings section that may replace the key expression of a table's tag, with entries
// named "<file name without .DBF>.<tag>", for example RESPCODE.BY_TYPECD=SRC_TYPE+SRC_CODE.
inline constexpr const char* kTagsSettingsSection = "Tags";

// The tables as dBASE files. Starting needs no engine: it reads the key expressions of the
// [Tags] settings section and always succeeds. Every table file is found in the data directory
// by its exact name first, then by the one name that matches without regard to case. The
// status response code table is opened by OpenStatusCodeTable, the others at their first
// lookup; each is read into memory at its first lookup and stays open until closed or until
// this object ends.
class DbaseCodeTables : public CodeTables {
public:
    bool StartCodeTables() override;
    void SetDataDirectory(const std::string& directory) override { data_directory_ = directory; }
    bool OpenStatusCodeTable() override;
    void CloseStatusCodeTable() override { status_table_.Close(); }
    std::string LookupStatusCode(StatusCodeType type, const std::string& code) override;
    std::string LookupCodeDescription(int table_number, const std::string& code) override;

    const std::string& DataDirectory() const { return data_directory_; }
    // The key expression a table is searched by: its [Tags] entry, else the built-in one.
    std::string KeyExpression(const CodeTableDefinition& table) const;

private:
    bool open_code_table(const CodeTableDefinition& definition, DbaseTable& table);
    DbaseTable& table_for(const CodeTableDefinition& definition);
    static std::string seek(DbaseTable& table, const std::string& key);

    std::string data_directory_;
    // [Tags] entries by "<TABLE>.<TAG>" in upper case; the first entry of a name counts.
    std::map<std::string, std::string> tag_expressions_;
    DbaseTable status_table_;
    DbaseTable procedure_table_;
    DbaseTable diagnosis_table_;
    DbaseTable revenue_table_;
    DbaseTable modifier_table_;
};

}  // namespace statrep
