// The code descriptions of the report from the dBASE tables opened from the data directory
// with the key expressions of their tags.
#include "statrep/codetables/dbase_code_tables.h"

#include "statrep/platform/platform.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

// "RESPCODE.DBF" and "BY_TYPECD" give "RESPCODE.BY_TYPECD", the name of its [Tags] entry.
std::string tag_setting_name(const CodeTableDefinition& table) {
    std::string file = table.file;
    std::size_t dot = file.rfind('.');
    if (dot != std::string::npos) file.resize(dot);
    return UpperCaseAscii(file + "." + table.tag);
}

}  // namespace

bool DbaseCodeTables::StartCodeTables() {
    tag_expressions_.clear();
    for (const platform::SettingsEntry& entry : platform::ReadSettingsSection(kTagsSettingsSection)) {
        tag_expressions_.try_emplace(UpperCaseAscii(entry.name), entry.value);
    }
    return true;
}

std::string DbaseCodeTables::KeyExpression(const CodeTableDefinition& table) const {
    auto found = tag_expressions_.find(tag_setting_name(table));
    return found != tag_expressions_.end() ? found->second : std::string(table.key_expression);
}

bool DbaseCodeTables::open_code_table(const CodeTableDefinition& definition, DbaseTable& table) {
    std::string path = platform::FindFixedName(data_directory_, definition.file);
    return table.Open(path, KeyExpression(definition), definition.description_field);
}

bool DbaseCodeTables::OpenStatusCodeTable() {
    return open_code_table(kStatusResponseCodeTable, status_table_);
}

DbaseTable& DbaseCodeTables::table_for(const CodeTableDefinition& definition) {
    if (&definition == &kDiagnosisCodeTable) return diagnosis_table_;
    if (&definition == &kRevenueCodeTable) return revenue_table_;
    if (&definition == &kModifierCodeTable) return modifier_table_;
    return procedure_table_;
}

std::string DbaseCodeTables::seek(DbaseTable& table, const std::string& key) {
    return table.Seek(key) ? table.FieldText() : std::string(kDescriptionNotAvailable);
}

std::string DbaseCodeTables::LookupStatusCode(StatusCodeType type, const std::string& code) {
    if (code.empty()) return {};
    return seek(status_table_, StatusCodeKey(type, code));
}

std::string DbaseCodeTables::LookupCodeDescription(int table_number, const std::string& code) {
    const CodeTableDefinition* definition = CodeTableForNumber(table_number);
    if (!definition) return {};
    DbaseTable& table = table_for(*definition);
    if (!table.IsOpen() && !open_code_table(*definition, table)) return {};
    return seek(table, CodeDescriptionKey(*definition, code));
}

}  // namespace statrep
