// One dBASE code table searched by a key expression: key building at full field width,
// exact seeks, deleted and duplicate records, missing fields and files that are no tables.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "statrep/codetables/dbase_table.h"
#include "tests/statrep/dbase_test_fixture.h"
#include "tests/statrep/test_support.h"

namespace statrep {
namespace {

using statrep_test::DbaseRecord;
using statrep_test::TempDir;

struct ExpressionCase {
    const char* expression;
    std::vector<std::string> fields;
};

TEST(KeyExpression, SplitsOnPlusAndRejectsEmptyNames) {
    const ExpressionCase cases[] = {
        {"SRC_TYPE+SRC_CODE", {"SRC_TYPE", "SRC_CODE"}},
        {" ICD_TYPE + ICD_CODE ", {"ICD_TYPE", "ICD_CODE"}},
        {"MOD_CODE", {"MOD_CODE"}},
        {"", {}},
        {"A++B", {}},
        {"A+", {}},
        {"+A", {}},
    };
    for (const ExpressionCase& c : cases) {
        EXPECT_EQ(KeyExpressionFields(c.expression), c.fields) << c.expression;
    }
}

// TYP (1) + CODE (4) keys, DESC (20) descriptions.
class DbaseTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        statrep_test::WriteDbaseTable(path_, {{"TYP", 1}, {"CODE", 4}, {"DESC", 20}},
                                      {
                                          {{"S", "20", "Accepted"}},
                                          {{"S", "21", "Deleted twenty-one"}, true},
                                          {{"S", "21", "Live twenty-one"}},
                                          {{"S", "30", "First thirty"}},
                                          {{"S", "30", "Second thirty"}},
                                          {{"E", "ABCD", "Four wide"}},
                                          {{"C", "20", "Category twenty"}},
                                      });
    }
    TempDir dir_;
    std::string path_ = dir_.file("CODES.DBF");
};

struct SeekCase {
    const char* key;
    const char* description;  // nullptr: not found
};

TEST_F(DbaseTableTest, SeeksExactKeysAtFullWidth) {
    DbaseTable table;
    ASSERT_TRUE(table.Open(path_, "TYP+CODE", "DESC"));
    EXPECT_EQ(table.KeyWidth(), 5);
    const SeekCase cases[] = {
        {"S20  ", "Accepted            "},         // the field text unchanged, blanks included
        {"S20", "Accepted            "},           // shorter: compared as filled with blanks
        {"C20  ", "Category twenty     "},         // the type letter is part of the key
        {"S21  ", "Live twenty-one     "},         // the deleted record before it is skipped
        {"S30  ", "First thirty        "},         // of two records with one key the first counts
        {"EABCD", "Four wide           "},
        {"EABCDE", nullptr},                       // longer than the key: never cut to fit
        {"S2   ", nullptr},
        {"s20  ", nullptr},                        // keys are compared exactly, case included
        {" S20 ", nullptr},
        {"", nullptr},
    };
    for (const SeekCase& c : cases) {
        bool found = table.Seek(c.key);
        EXPECT_EQ(found, c.description != nullptr) << "'" << c.key << "'";
        EXPECT_EQ(table.FieldText(), c.description ? c.description : "") << "'" << c.key << "'";
    }
}

TEST_F(DbaseTableTest, MissingFieldsOpenButFindNothing) {
    struct OpenCase {
        const char* expression;
        const char* description_field;
        bool searchable;
    };
    const OpenCase cases[] = {
        {"typ+code", "desc", true},   // field names are matched without regard to case
        {"TYP+NOPE", "DESC", false},  // a key field the table does not have
        {"CODE", "NOPE", false},      // a description field the table does not have
        {"", "DESC", false},
        {"TYP++CODE", "DESC", false},
    };
    for (const OpenCase& c : cases) {
        DbaseTable table;
        ASSERT_TRUE(table.Open(path_, c.expression, c.description_field)) << c.expression;
        EXPECT_TRUE(table.IsOpen());
        EXPECT_EQ(table.Seek("S20"), c.searchable) << c.expression;
        EXPECT_EQ(table.Seek("S20  "), c.searchable) << c.expression;
        EXPECT_EQ(table.KeyWidth(), c.searchable ? 5 : 0) << c.expression;
    }
}

TEST_F(DbaseTableTest, KeyOfOneFieldIsThatFieldsWidth) {
    DbaseTable table;
    ASSERT_TRUE(table.Open(path_, "CODE", "DESC"));
    EXPECT_EQ(table.KeyWidth(), 4);
    EXPECT_TRUE(table.Seek("ABCD"));
    EXPECT_EQ(table.FieldText(), "Four wide           ");
    EXPECT_TRUE(table.Seek("20"));
    EXPECT_EQ(table.FieldText(), "Accepted            ");  // the first record with key "20  "
}

TEST_F(DbaseTableTest, ClosedTableFindsNothingAndOpensAgain) {
    DbaseTable table;
    ASSERT_TRUE(table.Open(path_, "TYP+CODE", "DESC"));
    ASSERT_TRUE(table.Seek("S20"));
    table.Close();
    EXPECT_FALSE(table.IsOpen());
    EXPECT_FALSE(table.Seek("S20"));
    EXPECT_EQ(table.FieldText(), "");
    ASSERT_TRUE(table.Open(path_, "TYP+CODE", "DESC"));
    EXPECT_TRUE(table.Seek("S20"));
}

TEST_F(DbaseTableTest, TableCutShortKeepsTheWholeRecordsBeforeTheCut) {
    // Header 32 + 3 * 32 + 1 bytes, records of 26 bytes: keep two records and half the third.
    std::filesystem::resize_file(path_, 129 + 2 * 26 + 13);
    DbaseTable table;
    ASSERT_TRUE(table.Open(path_, "TYP+CODE", "DESC"));
    EXPECT_TRUE(table.Seek("S20"));
    EXPECT_FALSE(table.Seek("S21"));  // the second record is deleted, the third cut
    EXPECT_FALSE(table.Seek("S30"));
}

// A damaged table with line feeds, carriage returns or NULs inside a description: each is read
// as a blank, so the description keeps its width and cannot break a report line.
TEST(DbaseTableDamage, LineBreaksAndNulsInADescriptionReadAsBlanks) {
    struct DamageCase {
        const char* code;
        std::string bytes;  // written over the two characters "__" of the description
        const char* description;
    };
    const DamageCase cases[] = {
        {"LF", "\n-", "LF  -END  "},
        {"CR", "\r-", "CR  -END  "},
        {"NUL", std::string("\0-", 2), "NUL  -END "},
        {"CRLF", "\r\n", "CRLF   END"},
        {"NULS", std::string("\0\0", 2), "NULS   END"},
    };
    TempDir dir;
    const std::string path = dir.file("CODES.DBF");
    std::vector<DbaseRecord> records;
    for (const DamageCase& c : cases) records.push_back({{c.code, std::string(c.code) + " __END"}});
    statrep_test::WriteDbaseTable(path, {{"CODE", 4}, {"DESC", 10}}, records);
    for (const DamageCase& c : cases) {
        statrep_test::OverwriteInFile(path, std::string(c.code) + " __", std::string(c.code) + " " + c.bytes);
    }
    DbaseTable table;
    ASSERT_TRUE(table.Open(path, "CODE", "DESC"));
    for (const DamageCase& c : cases) {
        ASSERT_TRUE(table.Seek(c.code)) << c.code;
        EXPECT_EQ(table.FieldText(), c.description) << c.code;
    }
}

TEST(DbaseTableOpen, RefusesWhatIsNoTable) {
    TempDir dir;
    statrep_test::WriteFile(dir.file("TEXT.DBF"), "this is not a table at all, just some text");
    statrep_test::WriteFile(dir.file("SHORT.DBF"), std::string("\x03\x01", 2));
    std::filesystem::create_directory(dir.file("DIR.DBF"));
    ASSERT_EQ(::mkfifo(dir.file("FIFO.DBF").c_str(), 0600), 0);
    for (const char* name : {"MISSING.DBF", "TEXT.DBF", "SHORT.DBF", "DIR.DBF", "FIFO.DBF"}) {
        DbaseTable table;
        EXPECT_FALSE(table.Open(dir.file(name), "CODE", "DESC")) << name;
        EXPECT_FALSE(table.IsOpen()) << name;
        EXPECT_FALSE(table.Seek("x")) << name;
    }
}

TEST(DbaseTableOpen, OpensTheExactPathWhateverTheCaseOfItsExtension) {
    TempDir dir;
    statrep_test::WriteDbaseTable(dir.file("MOD.DBF"), {{"MOD_CODE", 2}, {"MOD_DESC", 10}}, {{{"25", "Upper"}}});
    std::filesystem::rename(dir.file("MOD.DBF"), dir.file("Mod.Dbf"));
    DbaseTable table;
    ASSERT_TRUE(table.Open(dir.file("Mod.Dbf"), "MOD_CODE", "MOD_DESC"));
    ASSERT_TRUE(table.Seek("25"));
    EXPECT_EQ(table.FieldText(), "Upper     ");

    // A sibling whose name differs only in the case of the extension is not opened instead.
    EXPECT_FALSE(table.Open(dir.file("Mod.dbf"), "MOD_CODE", "MOD_DESC"));
    EXPECT_FALSE(table.Open(dir.file("Mod"), "MOD_CODE", "MOD_DESC"));
}

}  // namespace
}  // namespace statrep
