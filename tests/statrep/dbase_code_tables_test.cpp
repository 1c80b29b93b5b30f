// The code descriptions of the report over dBASE tables made by the tests: seek keys, the five
// tables and their defaults, missing tables, missing tag fields and [Tags] overrides.
#include <gtest/gtest.h>

#include <filesystem>

#include "statrep/codetables/code_table_keys.h"
#include "statrep/codetables/dbase_code_tables.h"
#include "tests/statrep/dbase_test_fixture.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::DbaseRecord;
using statrep_test::ScopedEnvironment;
using statrep_test::TempDir;

// The lookups return a field at its full width with trailing blanks, so expected texts must be
// filled up in the same way. A text longer than the width would be cut.
std::string padded(const std::string& text, std::size_t width) {
    std::string result = text;
    result.resize(width, ' ');
    return result;
}

TEST(SeekKeys, StatusCodeKeysAreTheTypeLetterAndTheCodeInEight) {
    struct Case {
        StatusCodeType type;
        const char* code;
        const char* key;
    };
    // "20" becomes the letter S, the two digits and six blanks, nine bytes in all, which is the
    // width of SRC_TYPE plus SRC_CODE in the status table below.
    const Case cases[] = {
        {StatusCodeType::kStatus, "20", "S20      "},
        {StatusCodeType::kCategory, "A1", "CA1      "},
        {StatusCodeType::kEntity, "PRP", "EPRP     "},
        {StatusCodeType::kCodeList, "HC", "LHC      "},
        {StatusCodeType::kStatus, "12345678", "S12345678"},
        {StatusCodeType::kStatus, "123456789", "S123456789"},  // a longer code stays whole
    };
    for (const Case& c : cases) EXPECT_EQ(StatusCodeKey(c.type, c.code), c.key) << c.code;
}

TEST(SeekKeys, CodeDescriptionKeysFollowTheirTable) {
    struct Case {
        int table_number;
        const char* code;
        const char* key;
    };
    // Codes are filled with blanks to the width of their table's code field: five for procedures,
    // seven for diagnoses after the leading "2", four for revenue codes and two for modifiers.
    const Case cases[] = {
        {kProcedureTableAd, "D0120", "D0120"},
        {kProcedureTableHc, "992", "992  "},
        {kDiagnosisTable, "J4590", "2J4590  "},   // five characters: "2" + the code + two blanks
        {kDiagnosisTable, "S93401A", "2S93401A"},
        {kRevenueTable, "450", "450 "},
        {kModifierTable, "25", "25"},
        {kModifierTable, "ABC", "ABC"},         // a three-character modifier is sought whole
    };
    for (const Case& c : cases) {
        const CodeTableDefinition* table = CodeTableForNumber(c.table_number);
        // The check has to stop the test here, because an unknown table number gives a null
        // pointer and the next line dereferences it.
        ASSERT_NE(table, nullptr) << c.table_number;
        EXPECT_EQ(CodeDescriptionKey(*table, c.code), c.key) << c.code;
    }
    for (int number : {0, 6, -1}) EXPECT_EQ(CodeTableForNumber(number), nullptr) << number;
}

// Tables in a data directory of their own; no settings file unless a test writes one.
class DbaseCodeTablesTest : public ::testing::Test {
protected:
    // The trailing slash matters, since the writers below append the file name directly to this
    // text.
    std::string data() const { return dir_.file("data") + "/"; }

    // The records are chosen to collide: "A1" exists as a category and as a status with different
    // texts, so a lookup that ignored the type letter would be caught. The record for "21" carries
    // the deleted flag and must never be found.
    void write_status_table(const std::string& name = "RESPCODE.DBF") {
        statrep_test::WriteDbaseTable(data() + name, {{"SRC_TYPE", 1}, {"SRC_CODE", 8}, {"SRC_DESC", 40}},
                                      {
                                          {{"C", "A1", "Received"}},
                                          {{"S", "20", "Accepted for processing"}},
                                          {{"S", "21", "Withdrawn text"}, true},
                                          {{"E", "85", "Billing provider"}},
                                          {{"L", "HC", "Procedure codes"}},
                                          {{"S", "A1", "Status, not category"}},
                                      });
    }
    void write_other_tables() {
        statrep_test::WriteDbaseTable(data() + "HCPCS.DBF", {{"HCPCS_CODE", 5}, {"HCPCS_DESC", 30}},
                                      {{{"99213", "Office visit"}}, {{"D0120", "Dental exam"}}});
        // E119 stands first under type "1", so a lookup by code alone would return "Older
        // revision" instead of the type "2" text.
        statrep_test::WriteDbaseTable(data() + "ICD.DBF", {{"ICD_TYPE", 1}, {"ICD_CODE", 7}, {"ICD_DESC", 30}},
                                      {{{"1", "E119", "Older revision"}},
                                       {{"2", "E119", "Diabetes type 2"}},
                                       {{"2", "S93401A", "Ankle sprain"}}});
        statrep_test::WriteDbaseTable(data() + "REVCODE.DBF", {{"REV_CODE", 4}, {"REV_DESC", 30}},
                                      {{{"0450", "Emergency room"}}});
        write_modifier_table();
    }
    // This table has a writer of its own so that a test can add it after a lookup has already
    // failed for want of it.
    void write_modifier_table() {
        statrep_test::WriteDbaseTable(data() + "MOD.DBF", {{"MOD_CODE", 2}, {"MOD_DESC", 30}},
                                      {{{"25", "Separate visit"}}, {{"AB", "Two letters"}}});
    }
    // The file goes below the directory that xdg_ names in XDG_CONFIG_HOME. The override test
    // writes it before constructing the object that is to use it.
    void settings(const std::string& text) {
        std::filesystem::create_directories(dir_.file("config/Corvantis"));
        statrep_test::WriteFile(dir_.file("config/Corvantis/Quillfold.ini"), text);
    }
    // Started and opened as the program does at start-up.
    bool start(DbaseCodeTables& tables) {
        // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns bool. The data directory has to be set before the status table is
        // opened, as that is where it is looked for.
        EXPECT_TRUE(tables.StartCodeTables());
        tables.SetDataDirectory(data());
        return tables.OpenStatusCodeTable();
    }

    // This must stay the first member: the two below use its path in their initialisers, and being
    // destroyed in reverse order they are gone before the directory is.
    TempDir dir_;
    ScopedEnvironment xdg_{"XDG_CONFIG_HOME", dir_.file("config")};
    // The initialiser matters for its effect: the data directory exists before the test body
    // writes a table into it.
    bool made_ = std::filesystem::create_directory(dir_.file("data"));
};

TEST_F(DbaseCodeTablesTest, DescriptionsOfEveryTable) {
    write_status_table();
    write_other_tables();
    DbaseCodeTables tables;
    ASSERT_TRUE(start(tables));

    struct StatusCase {
        StatusCodeType type;
        const char* code;
        std::string description;
    };
    // The same code under another type is a different key: "20" is found as a status but not as an
    // entity. An empty code gives empty text, not the text for a missing description.
    const StatusCase status_cases[] = {
        {StatusCodeType::kCategory, "A1", padded("Received", 40)},
        {StatusCodeType::kStatus, "A1", padded("Status, not category", 40)},
        {StatusCodeType::kStatus, "20", padded("Accepted for processing", 40)},
        {StatusCodeType::kEntity, "85", padded("Billing provider", 40)},
        {StatusCodeType::kCodeList, "HC", padded("Procedure codes", 40)},
        {StatusCodeType::kStatus, "21", kDescriptionNotAvailable},  // only a deleted record
        {StatusCodeType::kEntity, "20", kDescriptionNotAvailable},
        {StatusCodeType::kStatus, "", ""},                           // an empty code
    };
    for (const StatusCase& c : status_cases) {
        EXPECT_EQ(tables.LookupStatusCode(c.type, c.code), c.description) << c.code;
    }

    struct CodeCase {
        int table_number;
        const char* code;
        std::string description;
    };
    // Two kinds of miss are kept apart. A code that an existing table lacks gives
    // kDescriptionNotAvailable, while a table number outside the known ones, 0 or 6, gives empty
    // text. Both procedure table numbers read HCPCS.DBF, and a revenue code is not filled with
    // leading zeros, so "450" does not find "0450".
    const CodeCase code_cases[] = {
        {kProcedureTableAd, "D0120", padded("Dental exam", 30)},
        {kProcedureTableHc, "99213", padded("Office visit", 30)},
        {kProcedureTableHc, "99214", kDescriptionNotAvailable},
        {kDiagnosisTable, "E119", padded("Diabetes type 2", 30)},  // the type "2" record
        {kDiagnosisTable, "S93401A", padded("Ankle sprain", 30)},
        {kRevenueTable, "0450", padded("Emergency room", 30)},
        {kRevenueTable, "450", kDescriptionNotAvailable},
        {kModifierTable, "25", padded("Separate visit", 30)},
        {kModifierTable, "ABC", kDescriptionNotAvailable},  // longer than the key: not "AB"
        {kModifierTable, "A", kDescriptionNotAvailable},
        {0, "25", ""},
        {6, "25", ""},
    };
    for (const CodeCase& c : code_cases) {
        EXPECT_EQ(tables.LookupCodeDescription(c.table_number, c.code), c.description)
            << c.table_number << " " << c.code;
    }
}

TEST_F(DbaseCodeTablesTest, StatusTableIsFoundWithoutRegardToCaseOrNotAtAll) {
    DbaseCodeTables missing;
    EXPECT_FALSE(start(missing));
    // A lookup after a failed open is allowed and answers as for an unknown code.
    EXPECT_EQ(missing.LookupStatusCode(StatusCodeType::kStatus, "20"), kDescriptionNotAvailable);

    write_status_table("respcode.dbf");
    DbaseCodeTables lower_case;
    ASSERT_TRUE(start(lower_case));
    EXPECT_EQ(lower_case.LookupStatusCode(StatusCodeType::kStatus, "20"), padded("Accepted for processing", 40));
    lower_case.CloseStatusCodeTable();
    // Closing drops the table for later lookups, and the same code that was just found is now
    // reported as not available.
    EXPECT_EQ(lower_case.LookupStatusCode(StatusCodeType::kStatus, "20"), kDescriptionNotAvailable);

    // Two names that match without regard to case: neither is chosen.
    write_status_table("Respcode.DBF");
    // This needs a file system that distinguishes case. On one that does not, the second write
    // would replace the first file, leaving a single match, and the open would succeed.
    DbaseCodeTables ambiguous;
    EXPECT_FALSE(start(ambiguous));
}

TEST_F(DbaseCodeTablesTest, MissingTableGivesEmptyTextAndIsTriedAgain) {
    write_status_table();
    DbaseCodeTables tables;
    ASSERT_TRUE(start(tables));
    // Empty text means here that the table itself could not be opened, unlike the not-available
    // text for a code missing from a table.
    EXPECT_EQ(tables.LookupCodeDescription(kModifierTable, "25"), "");
    EXPECT_EQ(tables.LookupCodeDescription(kProcedureTableHc, "99213"), "");
    // The failed opens of the other tables leave the open status table usable.
    EXPECT_EQ(tables.LookupStatusCode(StatusCodeType::kStatus, "20"), padded("Accepted for processing", 40));

    // The same object finds the table once it exists, so a failed open must not be remembered.
    write_modifier_table();
    EXPECT_EQ(tables.LookupCodeDescription(kModifierTable, "25"), padded("Separate visit", 30));
}

TEST_F(DbaseCodeTablesTest, TablesOfTheCurrentDirectoryWithAnEmptyDataDirectory) {
    write_status_table();
    write_other_tables();
    // The current directory belongs to the whole process. The results are kept in locals and the
    // old directory is restored before anything is checked, so a failed check cannot leave later
    // tests running in a temporary directory.
    std::filesystem::path old_cwd = std::filesystem::current_path();
    std::filesystem::current_path(data());
    DbaseCodeTables tables;
    tables.StartCodeTables();
    tables.SetDataDirectory("");
    bool opened = tables.OpenStatusCodeTable();
    std::string modifier = tables.LookupCodeDescription(kModifierTable, "25");
    std::filesystem::current_path(old_cwd);
    EXPECT_TRUE(opened);
    EXPECT_EQ(modifier, padded("Separate visit", 30));
}

TEST_F(DbaseCodeTablesTest, TagsSectionReplacesTheKeyExpression) {
    // A status table keyed by other field names than the built-in expression expects.
    statrep_test::WriteDbaseTable(data() + "RESPCODE.DBF", {{"KIND", 1}, {"SRC_CODE", 8}, {"SRC_DESC", 20}},
                                  {{{"S", "20", "Accepted"}}});
    write_other_tables();

    // Without a [Tags] entry the tag field SRC_TYPE is missing: the table opens, finds nothing.
    DbaseCodeTables defaults;
    ASSERT_TRUE(start(defaults));
    EXPECT_EQ(defaults.KeyExpression(kStatusResponseCodeTable), "SRC_TYPE+SRC_CODE");
    EXPECT_EQ(defaults.LookupStatusCode(StatusCodeType::kStatus, "20"), kDescriptionNotAvailable);

    // An entry is named by table and tag, matched without regard to case and with blanks around
    // the equals sign ignored. The DataDirectory line has no effect on this test, because start()
    // sets the directory itself afterwards.
    settings("[General]\nDataDirectory=/nowhere\n"
             "[Tags]\n"
             "respcode.by_typecd = KIND+SRC_CODE\n"
             "RESPCODE.BY_TYPECD=SRC_TYPE+SRC_CODE\n"  // a later entry of the same name is ignored
             "HCPCS.BY_CODE=NO_SUCH_FIELD\n"
             "ICD.BY_TYPECD=ICD_CODE\n");              // no such tag: the default stays
    DbaseCodeTables overridden;
    ASSERT_TRUE(start(overridden));
    EXPECT_EQ(overridden.KeyExpression(kStatusResponseCodeTable), "KIND+SRC_CODE");
    EXPECT_EQ(overridden.LookupStatusCode(StatusCodeType::kStatus, "20"), padded("Accepted", 20));
    // A key expression with an unknown field does not stop the table from opening. It only finds
    // nothing, hence the not-available text and not an empty one.
    EXPECT_EQ(overridden.LookupCodeDescription(kProcedureTableHc, "99213"), kDescriptionNotAvailable);
    EXPECT_EQ(overridden.KeyExpression(kDiagnosisCodeTable), "ICD_TYPE+ICD_CODE");
    EXPECT_EQ(overridden.LookupCodeDescription(kDiagnosisTable, "E119"), padded("Diabetes type 2", 30));
}

}  // namespace
}  // namespace statrep
