// The DatabaseLookup module: descriptions of the codes the report prints, read from the dBASE
// code tables of the billing product's data directory.
#pragma once

#include <map>
#include <string>

#include "statrep/codetables/dbase_table.h"

namespace statrep {

// What a lookup gives for a code its table does not hold (or a table it cannot search).
inline constexpr const char* kDescriptionNotAvailable = "*** Code Description Not Available ***";

// The kinds of code held by the status response code table, each stored under its type letter.
enum class StatusCodeType {
    kCategory,  // "C": claim status category code
    kStatus,    // "S": claim status code
    kEntity,    // "E": entity identifier code
    kCodeList,  // "L": code list (product or service identification) qualifier
};

// Table numbers of LookupCodeDescription, as the service line block chooses them.
enum CodeTableNumber : int {
    kProcedureTableAd = 1,   // qualifier "AD"
    kProcedureTableHc = 2,   // qualifier "HC"
    kDiagnosisTable = 3,     // qualifier "ID"
    kRevenueTable = 4,       // qualifier "NU" and the revenue code of a service line
    kModifierTable = 5,      // procedure modifiers
};

// One code table: its file, the index tag it is searched by, the built-in key expression of
// that tag, the description field, and the width the code is left-aligned in for the seek key
// (after `key_prefix`).
struct CodeTableDefinition {
    const char* file;
    const char* tag;
    const char* key_expression;
    const char* description_field;
    const char* key_prefix;
    int code_width;
};

// The status response code table's prefix is the type letter, given per lookup.
inline constexpr CodeTableDefinition kStatusResponseCodeTable{
    "RESPCODE.DBF", "BY_TYPECD", "SRC_TYPE+SRC_CODE", "SRC_DESC", "", 8};
inline constexpr CodeTableDefinition kProcedureCodeTable{
    "HCPCS.DBF", "BY_CODE", "HCPCS_CODE", "HCPCS_DESC", "", 5};
inline constexpr CodeTableDefinition kDiagnosisCodeTable{
    "ICD.DBF", "BY_CODE", "ICD_TYPE+ICD_CODE", "ICD_DESC", "2", 7};
inline constexpr CodeTableDefinition kRevenueCodeTable{
    "REVCODE.DBF", "BY_CODE", "REV_CODE", "REV_DESC", "", 4};
inline constexpr CodeTableDefinition kModifierCodeTable{
    "MOD.DBF", "BY_MOD", "MOD_CODE", "MOD_DESC", "", 2};

inline constexpr const char* kStatusCodeTableFile = kStatusResponseCodeTable.file;

// The settings section that may replace the key expression of a table's tag, with entries
// named "<file name without .DBF>.<tag>", for example RESPCODE.BY_TYPECD=SRC_TYPE+SRC_CODE.
inline constexpr const char* kTagsSettingsSection = "Tags";

// The type letter a status code is stored under.
char StatusCodeTypeLetter(StatusCodeType type);

// The code left-aligned in `width` characters (blanks on the right); a longer code stays whole.
std::string LeftAligned(const std::string& code, int width);

// Seek keys: type letter + the code in 8 characters for the status response code table;
// the table's prefix + the code in the table's width for the others.
std::string StatusCodeKey(StatusCodeType type, const std::string& code);
std::string CodeDescriptionKey(const CodeTableDefinition& table, const std::string& code);

// The table a LookupCodeDescription table number selects; nullptr for any other number.
const CodeTableDefinition* CodeTableForNumber(int table_number);

class CodeTables {
public:
    virtual ~CodeTables() = default;
    // Starts the table engine; false when it cannot be started.
    virtual bool StartCodeTables() = 0;
    // The data directory every table file name is prefixed with: empty or ending in "/".
    virtual void SetDataDirectory(const std::string& directory) = 0;
    // Opens the status response code table; false when it cannot be opened.
    virtual bool OpenStatusCodeTable() = 0;
    virtual void CloseStatusCodeTable() = 0;
    // The description of a category, status, entity or code list qualifier code: the empty
    // text for an empty code, kDescriptionNotAvailable when the code is not in the table.
    virtual std::string LookupStatusCode(StatusCodeType type, const std::string& code) = 0;
    // The description of a code from table 1 to 5 (CodeTableNumber): the empty text for any
    // other number and while the table cannot be opened (tried again at the next lookup),
    // kDescriptionNotAvailable when the code is not in the table.
    virtual std::string LookupCodeDescription(int table_number, const std::string& code) = 0;
};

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
