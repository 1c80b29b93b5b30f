// dbf-from-csv: CSV parsing, the field layout from the header row, the round trip from CSV to
// a table that the code descriptions read, and the bundled sample code tables.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "statrep/codetables/dbase_code_tables.h"
#include "statrep/codetables/dbase_table.h"
#include "statrep/text/string_utilities.h"
#include "tests/statrep/dbase_test_fixture.h"
#include "tests/statrep/test_support.h"
#include "tools/dbf_from_csv/code_table_writer.h"
#include "tools/dbf_from_csv/csv_reader.h"
#include "tools/dbf_from_csv/field_layout.h"
#include "tools/dbf_from_csv/tool_error.h"

namespace statrep {
namespace {

using dbf_from_csv::CsvRow;
using dbf_from_csv::ToolError;
using statrep_test::TempDir;
using statrep_test::WriteFile;

using Rows = std::vector<std::vector<std::string>>;

// This leaves out the line numbers, so that values and lines can be compared separately.
Rows values_of(const std::vector<CsvRow>& rows) {
    Rows values;
    for (const CsvRow& row : rows) values.push_back(row.values);
    return values;
}

TEST(CsvReader, ValuesAndLines) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"plain", "A,B\n1,2\n", {{"A", "B"}, {"1", "2"}}, {1, 2}},
        {"crlf_no_final_break", "A,B\r\n1,2", {{"A", "B"}, {"1", "2"}}, {1, 2}},
        {"byte_order_mark", "\xEF\xBB\xBF" "A\nx\n", {{"A"}, {"x"}}, {1, 2}},
        {"quoted", "A,B\r\n\"x, y\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",z\n",
         {{"A", "B"}, {"x, y", "say \"hi\""}, {"two\nlines", "z"}}, {1, 2, 3}},
        {"after_a_break_in_quotes", "\"a\nb\",c\nd,e\n", {{"a\nb", "c"}, {"d", "e"}}, {1, 3}},
        {"empty_lines", "A\n\n\r\nB\n", {{"A"}, {"B"}}, {1, 4}},
        {"empty_values", "A,,\n,\n", {{"A", "", ""}, {"", ""}}, {1, 2}},
        {"blanks_kept", " a , b \n", {{" a ", " b "}}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<CsvRow> rows = dbf_from_csv::ParseCsv(c.text);
        EXPECT_EQ(values_of(rows), c.rows) << c.name;
        std::vector<int> lines;
        for (const CsvRow& row : rows) lines.push_back(row.line);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(CsvReader, MalformedQuotes) {
    // The first text never closes its quote. The second has a character after the closing quote
    // where only a comma or a line end may follow.
    for (const char* text : {"A\n\"open\n", "A\n\"closed\"x,y\n"}) {
        EXPECT_THROW(dbf_from_csv::ParseCsv(text), ToolError) << text;
    }
}

TEST(FieldLayout, WidthsFromHeaderOrLongestValue) {
    // Names are turned to upper case and a declared width wins over the values, so DESC keeps 30
    // for one-byte texts. CODE declares none and takes 5 from "A1234". EMPTY has no value longer
    // than zero and still gets one byte.
    std::vector<CsvRow> rows = dbf_from_csv::ParseCsv("src_type:1,Code,DESC:30,EMPTY\nS,20,x,\nC,A1234,y,\n");
    std::vector<dbf_from_csv::FieldSpec> fields = dbf_from_csv::FieldLayout(rows);
    ASSERT_EQ(fields.size(), 4u);
    const std::pair<const char*, std::size_t> expected[] = {{"SRC_TYPE", 1}, {"CODE", 5}, {"DESC", 30}, {"EMPTY", 1}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, expected[i].first);
        EXPECT_EQ(fields[i].width, expected[i].second) << fields[i].name;
    }
}

TEST(FieldLayout, RefusesWhatATableCannotHold) {
    struct Case {
        const char* name;
        std::string text;
        const char* message_part;
    };
    // Names are limited to ten characters and widths to 1 through 254, so the cases sit just
    // outside: eleven characters, widths 0 and 255, and a value of 255 bytes. "code" and "CODE"
    // clash because names are compared in upper case. The NUL case passes its length of 6, since a
    // string built from the bare literal would end at the NUL.
    const Case cases[] = {
        {"no_rows", "", "no header"},
        {"digit_first", "1AB\nx\n", "field name '1AB'"},
        {"name_too_long", "ELEVEN_CHRS\nx\n", "field name"},
        {"hyphen", "A-B\nx\n", "field name"},
        {"empty_name", "A,\nx,y\n", "field name ''"},
        {"twice", "code,CODE\nx,y\n", "named twice"},
        {"width_zero", "A:0\nx\n", "width of field A"},
        {"width_too_big", "A:255\nx\n", "width of field A"},
        {"width_not_number", "A:x\nx\n", "width of field A"},
        {"too_few_values", "A,B\nx,y\nz\n", "line 3: 1 values, the header names 2 fields"},
        {"too_many_values", "A,B\nx,y,z\n", "line 2: 3 values"},
        {"longer_than_declared", "A:2,B\nabc,y\n", "line 2: the value of A has 3 bytes, the field holds 2"},
        {"longer_than_any_field", "A\n" + std::string(255, 'x') + "\n", "longer than 254"},
        {"nul_byte", std::string("A\nx\0y\n", 6), "NUL byte"},
    };
    for (const Case& c : cases) {
        // Parsing and layout both run inside the try, and reaching the line after them means that
        // the bad text was accepted. Only part of the message is compared, enough to show that the
        // right rule refused it.
        try {
            dbf_from_csv::FieldLayout(dbf_from_csv::ParseCsv(c.text));
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ToolError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(DbfFromCsv, RoundTripIntoALookupTable) {
    TempDir dir;
    WriteFile(dir.file("codes.csv"),
              "TYP:1,CODE,TEXT\r\n"
              "S,20,\"Accepted, as sent\"\r\n"
              "S,4,\"A \"\"quoted\"\" word\"\r\n"
              "E,PRP,\r\n"
              "S,20,A second twenty\r\n");
    // The count returned is of data rows, without the header.
    EXPECT_EQ(dbf_from_csv::ConvertCsvFile(dir.file("codes.csv"), dir.file("CODES.DBF")), 4u);
    EXPECT_TRUE(statrep_test::Exists(dir.file("CODES.DBF")));
    EXPECT_FALSE(statrep_test::Exists(dir.file("CODES.dbf")));  // no second name beside it
    EXPECT_FALSE(statrep_test::Exists(dir.file("CODES.cpg")));

    DbaseTable table;
    ASSERT_TRUE(table.Open(dir.file("CODES.DBF"), "TYP+CODE", "TEXT"));
    // TYP gives one byte and CODE three, so the key is four bytes wide.
    EXPECT_EQ(table.KeyWidth(), 4);  // CODE is as wide as its longest value, "PRP"
    // Two records have the key S20 and the first in file order is the one found, not "A second
    // twenty". The quoted text has 15 bytes and gets two blanks to reach 17. "S4" finds its record
    // although the stored code is filled up with blanks.
    const std::pair<const char*, const char*> cases[] = {
        {"S20", "Accepted, as sent"},  // the longest text sets the width: 17
        {"S4", "A \"quoted\" word  "},
        {"EPRP", "                 "},
    };
    for (const auto& [key, text] : cases) {
        ASSERT_TRUE(table.Seek(key)) << key;
        EXPECT_EQ(table.FieldText(), text) << key;
    }
}

TEST(DbfFromCsv, FailuresLeaveNoTable) {
    TempDir dir;
    // The value has two bytes and the field holds one, so the input is refused before a table is
    // left behind.
    WriteFile(dir.file("bad.csv"), "A:1\nxy\n");
    EXPECT_THROW(dbf_from_csv::ConvertCsvFile(dir.file("bad.csv"), dir.file("OUT.DBF")), ToolError);
    EXPECT_FALSE(statrep_test::Exists(dir.file("OUT.DBF")));
    EXPECT_THROW(dbf_from_csv::ConvertCsvFile(dir.file("missing.csv"), dir.file("OUT.DBF")), ToolError);

    WriteFile(dir.file("good.csv"), "A\nx\n");
    EXPECT_THROW(dbf_from_csv::ConvertCsvFile(dir.file("good.csv"), dir.file("no/such/dir/OUT.DBF")), ToolError);
    // A directory now stands at the target's name, so the write fails and cleaning up must not
    // take the directory with it.
    std::filesystem::create_directory(dir.file("OUT.DBF"));
    EXPECT_THROW(dbf_from_csv::ConvertCsvFile(dir.file("good.csv"), dir.file("OUT.DBF")), ToolError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("OUT.DBF")));  // not removed on failure
}

int run_tool(const std::string& arguments) {
    // The command passes through the shell, so callers put paths in single quotes. The tool's
    // messages are discarded because only the exit code is tested.
    int status = std::system((std::string(DBF_FROM_CSV_BINARY) + " " + arguments + " 2>/dev/null").c_str());
    // A command that did not exit normally gives -1, which equals none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DbfFromCsv, ProgramExitCodes) {
    TempDir dir;
    WriteFile(dir.file("good.csv"), "MOD_CODE:2,MOD_DESC\n25,Separate visit\n");
    WriteFile(dir.file("bad.csv"), "MOD_CODE:2\n251\n");
    // The program returns 2 when its arguments are missing, 1 when a conversion fails and 0 on
    // success. The bad file fails because "251" does not fit the declared two bytes.
    EXPECT_EQ(run_tool(""), 2);
    EXPECT_EQ(run_tool("'" + dir.file("bad.csv") + "' '" + dir.file("BAD.DBF") + "'"), 1);
    EXPECT_FALSE(statrep_test::Exists(dir.file("BAD.DBF")));
    EXPECT_EQ(run_tool("'" + dir.file("good.csv") + "' '" + dir.file("MOD.DBF") + "'"), 0);
    DbaseTable table;
    ASSERT_TRUE(table.Open(dir.file("MOD.DBF"), "MOD_CODE", "MOD_DESC"));
    EXPECT_TRUE(table.Seek("25"));
}

// Every code of the bundled samples is found under the built-in tags with its own text.
TEST(SampleCodeTables, EveryCodeIsFoundWithTheBuiltInTags) {
    TempDir dir;
    // The variable points to a directory that is never created, so a [Tags] section in the
    // settings of whoever runs the test cannot replace the built-in keys.
    statrep_test::ScopedEnvironment no_settings("XDG_CONFIG_HOME", dir.file("config"));
    for (const char* table : {"RESPCODE", "HCPCS", "ICD", "REVCODE", "MOD"}) {
        // The file names must be those the lookups expect, and a sample that cannot be converted
        // throws here and fails the test.
        dbf_from_csv::ConvertCsvFile(std::string(SAMPLE_CODE_TABLES_DIR) + "/" + table + ".csv",
                                     dir.file(std::string(table) + ".DBF"));
    }
    DbaseCodeTables tables;
    ASSERT_TRUE(tables.StartCodeTables());
    tables.SetDataDirectory(dir.path() + "/");
    ASSERT_TRUE(tables.OpenStatusCodeTable());

    // The expected texts come from the CSV files again, not from the tables, with the header row
    // removed. The minimum of 24 rows keeps the loops below from passing on a nearly empty sample.
    auto rows_of = [](const char* table) {
        std::ifstream in(std::string(SAMPLE_CODE_TABLES_DIR) + "/" + table + ".csv", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<CsvRow> rows = dbf_from_csv::ParseCsv(text);
        rows.erase(rows.begin());
        EXPECT_GE(rows.size(), 24u) << table;
        return rows;
    };
    for (const CsvRow& row : rows_of("RESPCODE")) {
        const std::pair<const char*, StatusCodeType> types[] = {{"C", StatusCodeType::kCategory},
                                                                {"S", StatusCodeType::kStatus},
                                                                {"E", StatusCodeType::kEntity},
                                                                {"L", StatusCodeType::kCodeList}};
        // A row whose letter matches none of the four types would otherwise be skipped without
        // being checked.
        bool known_type = false;
        for (const auto& [letter, type] : types) {
            if (row.values[0] != letter) continue;
            known_type = true;
            // Trimming removes the blanks that fill the field, so the sample texts must not begin
            // or end with blanks themselves. A code listed twice with different texts would fail
            // here, as the lookup finds one record for both.
            EXPECT_EQ(Trim(tables.LookupStatusCode(type, row.values[1])), row.values[2]) << row.values[1];
        }
        EXPECT_TRUE(known_type) << "line " << row.line;
    }
    // These tables hold the code in the first column and the text in the second. ICD has its type
    // in front, which shifts both by one, so it gets a loop of its own.
    const std::pair<const char*, int> code_tables[] = {
        {"HCPCS", kProcedureTableHc}, {"REVCODE", kRevenueTable}, {"MOD", kModifierTable}};
    for (const auto& [table, number] : code_tables) {
        for (const CsvRow& row : rows_of(table)) {
            EXPECT_EQ(Trim(tables.LookupCodeDescription(number, row.values[0])), row.values[1]) << row.values[0];
        }
    }
    for (const CsvRow& row : rows_of("ICD")) {
        if (row.values[0] != "2") continue;  // only tenth-revision codes are sought
        EXPECT_EQ(Trim(tables.LookupCodeDescription(kDiagnosisTable, row.values[1])), row.values[2]) << row.values[1];
    }
}

}  // namespace
}  // namespace statrep
