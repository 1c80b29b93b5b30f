// Descriptions of the codes the report prints, as the report asks for them: the kinds of status
// code, the numbers of the other code tables, and the lookup interface the tables implement.
#pragma once

#include <string>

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

// The lookups the report makes; DbaseCodeTables reads them from the dBASE files.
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

}  // namespace statrep
