// The dBASE reader of dbf_file.h against shapelib on the same tables: for every table, every
// key sought through either reader gives the same answer, and both readers see the same
// records. The tables are the sample code tables, a table written by shapelib, and tables
// built byte by byte with damage of every kind.
#include <gtest/gtest.h>

#include <set>

#include "statrep/codetables/dbase_records.h"
#include "statrep/codetables/dbase_table.h"
#include "statrep/codetables/dbf_file.h"
#include "tests/statrep/dbase_test_fixture.h"
#include "tests/statrep/dbf_bytes.h"
#include "tests/statrep/test_support.h"
#include "tools/dbf_from_csv/code_table_writer.h"

namespace statrep {
namespace {

using statrep_test::DbfBytes;
using statrep_test::TempDir;

std::string trimmed_right(const std::string& text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Seeks every probe through a table opened by each reader; both must agree on the open, the
// key width, and on each seek its result and description. The probes shapelib found.
std::set<std::string> compare_seeks(const std::string& path, const std::string& expression,
                                    const std::string& description_field, const std::vector<std::string>& probes) {
    DbaseTable shapelib(OpenShapelibDbaseRecords);
    DbaseTable own(OpenOwnDbaseRecords);
    bool opened = shapelib.Open(path, expression, description_field);
    EXPECT_EQ(own.Open(path, expression, description_field), opened) << path;
    EXPECT_EQ(own.KeyWidth(), shapelib.KeyWidth()) << path;
    std::set<std::string> found;
    for (const std::string& probe : probes) {
        bool by_shapelib = shapelib.Seek(probe);
        EXPECT_EQ(own.Seek(probe), by_shapelib) << path << " '" << probe << "'";
        EXPECT_EQ(own.FieldText(), shapelib.FieldText()) << path << " '" << probe << "'";
        if (by_shapelib) found.insert(probe);
    }
    return found;
}

// Both readers see the same record length and count, find the same fields at the same places
// and read every record alike, up to the first one the file does not hold.
void compare_records(const std::string& path, const std::vector<std::string>& names) {
    std::unique_ptr<DbaseRecords> shapelib = OpenShapelibDbaseRecords(path);
    std::unique_ptr<DbaseRecords> own = OpenOwnDbaseRecords(path);
    ASSERT_EQ(own != nullptr, shapelib != nullptr) << path;
    if (!shapelib) return;
    EXPECT_EQ(own->RecordLength(), shapelib->RecordLength()) << path;
    ASSERT_EQ(own->RecordCount(), shapelib->RecordCount()) << path;
    for (const std::string& name : names) {
        std::optional<FieldSlice> expected = shapelib->FindField(name);
        std::optional<FieldSlice> got = own->FindField(name);
        ASSERT_EQ(got.has_value(), expected.has_value()) << path << " " << name;
        if (!expected) continue;
        EXPECT_EQ(got->offset, expected->offset) << path << " " << name;
        EXPECT_EQ(got->width, expected->width) << path << " " << name;
    }
    for (std::size_t i = 0; i < shapelib->RecordCount(); ++i) {
        DbaseRecords::Record expected = shapelib->ReadRecord(i);
        DbaseRecords::Record got = own->ReadRecord(i);
        ASSERT_EQ(got.state, expected.state) << path << " record " << i;
        EXPECT_EQ(got.bytes, expected.bytes) << path << " record " << i;
        if (expected.state == DbaseRecords::State::kUnreadable) break;
    }
}

// The keys of every record the file holds, deleted ones included, as the key fields give them.
std::vector<std::string> record_keys(const std::string& path, const std::vector<std::string>& key_fields) {
    std::vector<std::string> keys;
    std::optional<DbfFile> table = DbfFile::Parse(statrep_test::ReadFile(path));
    if (!table) return keys;
    for (std::uint32_t i = 0; std::optional<std::string_view> record = table->Record(i); ++i) {
        std::string key;
        for (const std::string& name : key_fields) {
            const DbfField* field = table->FindField(name);
            if (field) key += std::string(record->substr(field->offset, field->width));
        }
        keys.push_back(key);
    }
    return keys;
}

// Each key as it stands and without its trailing blanks, and keys no table holds.
std::vector<std::string> probes_for(const std::vector<std::string>& keys) {
    std::vector<std::string> probes = {"", "#", "S99", "s20", "S20      X", " S20"};
    for (const std::string& key : keys) {
        probes.push_back(key);
        probes.push_back(trimmed_right(key));
    }
    return probes;
}

TEST(DbfReaderComparison, SampleCodeTablesGiveEveryKeyTheSameDescription) {
    struct Table {
        const char* name;
        const char* expression;
        const char* description;
        std::vector<std::string> key_fields;
    };
    const Table tables[] = {
        {"RESPCODE", "SRC_TYPE+SRC_CODE", "SRC_DESC", {"SRC_TYPE", "SRC_CODE"}},
        {"HCPCS", "HCPCS_CODE", "HCPCS_DESC", {"HCPCS_CODE"}},
        {"ICD", "ICD_TYPE+ICD_CODE", "ICD_DESC", {"ICD_TYPE", "ICD_CODE"}},
        {"REVCODE", "REV_CODE", "REV_DESC", {"REV_CODE"}},
        {"MOD", "MOD_CODE", "MOD_DESC", {"MOD_CODE"}},
    };
    TempDir dir;
    for (const Table& t : tables) {
        std::string path = dir.file(std::string(t.name) + ".DBF");
        dbf_from_csv::ConvertCsvFile(std::string(SAMPLE_CODE_TABLES_DIR) + "/" + t.name + ".csv", path);
        std::vector<std::string> keys = record_keys(path, t.key_fields);
        ASSERT_FALSE(keys.empty()) << t.name;
        std::set<std::string> found = compare_seeks(path, t.expression, t.description, probes_for(keys));
        for (const std::string& key : keys) {
            EXPECT_TRUE(found.count(key) && found.count(trimmed_right(key))) << t.name << " '" << key << "'";
        }
        std::vector<std::string> names = t.key_fields;
        names.push_back(t.description);
        compare_records(path, names);
    }
}

TEST(DbfReaderComparison, TableWrittenByShapelibWithDeletedAndDuplicateRecords) {
    TempDir dir;
    std::string path = dir.file("CODES.DBF");
    statrep_test::WriteDbaseTable(path, {{"TYP", 1}, {"CODE", 4}, {"DESC", 20}},
                                  {
                                      {{"S", "21", "Deleted twenty-one"}, true},
                                      {{"S", "21", "Live twenty-one"}},
                                      {{"S", "30", "First thirty"}},
                                      {{"S", "30", "Second thirty"}},
                                      {{"S", "40", "Only deleted"}, true},
                                      {{"E", "", "Blank code"}},
                                  });
    std::set<std::string> found =
        compare_seeks(path, "TYP+CODE", "DESC", probes_for(record_keys(path, {"TYP", "CODE"})));
    EXPECT_EQ(found, (std::set<std::string>{"S21  ", "S21", "S30  ", "S30", "E    ", "E"}));
    compare_records(path, {"TYP", "CODE", "DESC", "typ", "NOPE"});
}

// TYP (1) + CODE (4) keys and DESC (10) descriptions: a header of 32 + 3 * 32 + 1 = 129 bytes
// and records of 16 bytes.
DbfBytes generated_table() {
    DbfBytes table;
    table.fields = {{"TYP", 'C', 1}, {"CODE", 'C', 4}, {"DESC", 'C', 10}};
    table.records = {
        {{"S", "20", "Accepted"}},
        {{"S", "21", "Deleted"}, '*'},
        {{"S", "21", "Live 21"}},
        {{"S", "30", "First 30"}},
        {{"S", "30", "Second 30"}},  // a duplicate key: the first counts
        {{"E", "AB", std::string("Pad\r\n\0end", 9)}},
        {{"C", " 7", "Lead blank"}},
        {{"L", "", "Odd flag"}, 'X'},  // any flag but '*' is a live record
    };
    return table;
}

constexpr std::size_t kHeader = 129;
constexpr std::size_t kRecord = 16;

TEST(DbfReaderComparison, GeneratedTablesWholeAndDamaged) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> found;  // the keys shapelib finds, without trailing blanks
    };
    const std::string whole = generated_table().Build();
    auto changed = [](auto change) {
        DbfBytes table = generated_table();
        change(table);
        return table.Build();
    };
    const std::vector<std::string> all = {"S20", "S21", "S30", "EAB", "C 7", "L"};
    const Case cases[] = {
        {"whole", whole, all},
        {"cut inside the 32-byte header", whole.substr(0, 20), {}},
        {"cut inside the descriptors", whole.substr(0, 100), {}},
        {"cut one byte before the header length", whole.substr(0, kHeader - 1), {}},
        {"cut after the header", whole.substr(0, kHeader), {}},
        {"cut inside the third record", whole.substr(0, kHeader + 2 * kRecord + 7), {"S20"}},
        {"cut after five records", whole.substr(0, kHeader + 5 * kRecord), {"S20", "S21", "S30"}},
        {"fewer records than counted", changed([](DbfBytes& t) { t.record_count = 12; }), all},
        {"more records than counted", changed([](DbfBytes& t) { t.record_count = 3; }), {"S20", "S21"}},
        {"count with the top bit set",
         changed([](DbfBytes& t) { t.record_count = 0x80000005LL; }),
         {"S20", "S21", "S30"}},
        {"count of only the top bit", changed([](DbfBytes& t) { t.record_count = 0x80000000LL; }), {}},
        // Records read 20 bytes apart: the first and the sixth (at 5 * 16 = 4 * 20) stay whole.
        {"record length longer than the fields", changed([](DbfBytes& t) { t.record_length = 20; }), {"S20", "EAB"}},
        {"record length shorter than the fields", changed([](DbfBytes& t) { t.record_length = 15; }), {}},
        {"header length past the terminator", changed([](DbfBytes& t) { t.header_length = kHeader + 3; }), {}},
        {"header length without the description descriptor",
         changed([](DbfBytes& t) { t.header_length = 32 + 2 * 32; }),
         {}},
        {"no terminator", changed([](DbfBytes& t) { t.terminator = false; }), all},
        {"terminator before the description descriptor",
         changed([](DbfBytes& t) {
             t.fields[2].name =
                 "\x0D"
                 "DESC";
             t.terminator = false;
         }),
         {}},
        {"field names in lower case", changed([](DbfBytes& t) {
             t.fields[0].name = "typ";
             t.fields[1].name = "Code";
             t.fields[2].name = "desc";
         }),
         all},
        {"field name with trailing blanks", changed([](DbfBytes& t) { t.fields[2].name = "DESC  "; }), {}},
        {"numeric key field with decimals", changed([](DbfBytes& t) {
             t.fields[1] = {"CODE", 'N', 4, 2};
         }),
         all},
        {"no end-of-file mark", changed([](DbfBytes& t) { t.end_of_file = false; }), all},
        {"unknown version byte", changed([](DbfBytes& t) { t.version = 0x01; }), {}},
    };
    TempDir dir;
    const std::vector<std::string> probes = probes_for({"S20  ", "S21  ", "S30  ", "EAB  ", "C 7  ", "L    "});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.file("T" + std::to_string(n++) + ".DBF");
        statrep_test::WriteFile(path, c.bytes);
        std::set<std::string> found = compare_seeks(path, "TYP+CODE", "DESC", probes);
        std::set<std::string> expected;
        for (const std::string& key : c.found) {
            expected.insert(key);
            expected.insert((key + "     ").substr(0, 5));
        }
        EXPECT_EQ(found, expected);
        compare_records(path, {"TYP", "CODE", "DESC", "desc", "DESC  ", "NOPE"});
    }
}

}  // namespace
}  // namespace statrep
