// The code descriptions of the report: seek keys, the choice of table, and the dBASE tables
// opened from the data directory with the key expressions of their tags.
#include "statrep/codetables/code_tables.h"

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

char StatusCodeTypeLetter(StatusCodeType type) {
    switch (type) {
        case StatusCodeType::kCategory: return 'C';
        case StatusCodeType::kStatus: return 'S';
        case StatusCodeType::kEntity: return 'E';
        case StatusCodeType::kCodeList: return 'L';
    }
    return '?';
}

std::string LeftAligned(const std::string& code, int width) {
    std::string text = code;
    if (text.size() < static_cast<std::size_t>(width)) text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

std::string StatusCodeKey(StatusCodeType type, const std::string& code) {
    return StatusCodeTypeLetter(type) + LeftAligned(code, kStatusResponseCodeTable.code_width);
}

std::string CodeDescriptionKey(const CodeTableDefinition& table, const std::string& code) {
    return table.key_prefix + LeftAligned(code, table.code_width);
}

const CodeTableDefinition* CodeTableForNumber(int table_number) {
    switch (table_number) {
        case kProcedureTableAd:
        case kProcedureTableHc: return &kProcedureCodeTable;
        case kDiagnosisTable: return &kDiagnosisCodeTable;
        case kRevenueTable: return &kRevenueCodeTable;
        case kModifierTable: return &kModifierCodeTable;
        default: return nullptr;
    }
}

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
