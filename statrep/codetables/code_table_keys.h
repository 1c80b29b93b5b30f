// The five code tables (file, index tag, key expression, description field, code width) and
// the seek keys a code is looked up by in them.
#pragma once

#include <string>

#include "statrep/codetables/code_tables.h"

namespace statrep {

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

}  // namespace statrep
