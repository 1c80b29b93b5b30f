// The seek keys of the code tables and the choice of table by its number.
#include "statrep/codetables/code_table_keys.h"

namespace statrep {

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

}  // namespace statrep
