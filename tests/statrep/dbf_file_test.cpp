// The dBASE reader of dbf_file.h on tables built byte by byte: header values, descriptors,
// field names, records, the deletion flag, and tables that are cut short or disagree with
// themselves.
#include "statrep/codetables/dbf_file.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/statrep/dbf_bytes.h"
#include "tests/support/temp_directory.h"

namespace statrep {
namespace {

using statrep_test::DbfBytes;

// CODE (4) and DESC (6): records of 11 bytes after a header of 32 + 2 * 32 + 1 = 97 bytes.
DbfBytes two_field_table() {
    DbfBytes table;
    table.fields = {{"CODE", 'C', 4}, {"DESC", 'C', 6}};
    table.records = {{{"A", "alpha"}}, {{"B", "beta"}, '*'}, {{"C", "gamma"}, 'X'}};
    return table;
}

TEST(DbfFile, ReadsHeaderFieldsAndRecords) {
    std::optional<DbfFile> table = DbfFile::Parse(two_field_table().Build());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Version(), 0x03);
    EXPECT_EQ(table->RecordCount(), 3u);
    EXPECT_EQ(table->HeaderLength(), 97u);
    EXPECT_EQ(table->RecordLength(), 11u);
    ASSERT_EQ(table->Fields().size(), 2u);
    EXPECT_EQ(table->Fields()[0].name, "CODE");
    EXPECT_EQ(table->Fields()[0].type, 'C');
    EXPECT_EQ(table->Fields()[0].offset, 1u);
    EXPECT_EQ(table->Fields()[0].width, 4u);
    EXPECT_EQ(table->Fields()[1].offset, 5u);
    EXPECT_EQ(table->Fields()[1].width, 6u);

    const char* expected[] = {" A   alpha ", "*B   beta  ", "XC   gamma "};
    for (std::uint32_t i = 0; i < 3; ++i) {
        std::optional<std::string_view> record = table->Record(i);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(*record, expected[i]);
    }
    EXPECT_FALSE(table->Record(3));  // beyond the count, although the end-of-file mark follows
    // Only '*' marks a deleted record.
    EXPECT_FALSE(DbfFile::IsDeleted(*table->Record(0)));
    EXPECT_TRUE(DbfFile::IsDeleted(*table->Record(1)));
    EXPECT_FALSE(DbfFile::IsDeleted(*table->Record(2)));
}

TEST(DbfFile, ReadsTheRestOfAnOpenStream) {
    std::string bytes = two_field_table().Build();
    std::FILE* file = test_support::make_temp_file();
    ASSERT_TRUE(file);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::rewind(file);
    std::optional<DbfFile> table = DbfFile::Read(file);
    std::fclose(file);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Record(2).value_or(""), "XC   gamma ");
}

TEST(DbfFile, RefusesBytesThatHoldNoReadableTable) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string whole = two_field_table().Build();
    DbfBytes narrow_record = two_field_table();
    narrow_record.record_length = 10;  // DESC would end at byte 11
    DbfBytes tiny_header = two_field_table();
    tiny_header.header_length = 31;
    const Case cases[] = {
        {"empty", ""},
        {"inside the 32-byte header", whole.substr(0, 31)},
        {"header only", whole.substr(0, 32)},
        {"inside a descriptor", whole.substr(0, 70)},
        {"one byte short of the header length", whole.substr(0, 96)},
        {"fields wider than the record", narrow_record.Build()},
        {"header length below 32", tiny_header.Build()},
    };
    for (const Case& c : cases) EXPECT_FALSE(DbfFile::Parse(c.bytes)) << c.what;
}

TEST(DbfFile, RecordsTheFileDoesNotHoldAreUnreadable) {
    std::string whole = two_field_table().Build();
    struct Case {
        const char* what;
        std::string bytes;
        int readable;  // records 0 .. readable - 1 can be read
    };
    DbfBytes overcounted = two_field_table();
    overcounted.record_count = 7;
    const Case cases[] = {
        {"header without records", whole.substr(0, 97), 0},
        {"inside the first record", whole.substr(0, 97 + 5), 0},
        {"last record one byte short", whole.substr(0, 97 + 3 * 11 - 1), 2},
        {"whole records, no end-of-file mark", whole.substr(0, 97 + 3 * 11), 3},
        {"header counts more records than follow", overcounted.Build(), 3},
    };
    for (const Case& c : cases) {
        std::optional<DbfFile> table = DbfFile::Parse(c.bytes);
        ASSERT_TRUE(table) << c.what;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(table->Record(i).has_value(), i < c.readable) << c.what << " " << i;
    }
}

TEST(DbfFile, RecordCountIgnoresTheTopBit) {
    struct Case {
        long long count;
        std::uint32_t read_as;
    };
    const Case cases[] = {{0x80000000LL, 0}, {0x80000002LL, 2}, {0xFFFFFFFFLL, 0x7FFFFFFF}, {0x7FFFFFFFLL, 0x7FFFFFFF}};
    for (const Case& c : cases) {
        DbfBytes bytes = two_field_table();
        bytes.record_count = c.count;
        std::optional<DbfFile> table = DbfFile::Parse(bytes.Build());
        ASSERT_TRUE(table) << c.count;
        EXPECT_EQ(table->RecordCount(), c.read_as) << c.count;
        EXPECT_EQ(table->Record(1).has_value(), c.read_as > 1) << c.count;
        EXPECT_FALSE(table->Record(0x7FFFFFFE)) << c.count;  // far beyond the file, no overflow
    }
}

TEST(DbfFile, DescriptorAreaEndsAtTerminatorOrHeaderLength) {
    struct Case {
        const char* what;
        DbfBytes bytes;
        std::vector<std::string> names;
        std::size_t first_record_at;
    };
    DbfBytes no_terminator = two_field_table();
    no_terminator.terminator = false;
    DbfBytes early_header = two_field_table();
    early_header.header_length = 32 + 32 + 17;  // half of DESC's descriptor: only CODE
    DbfBytes long_header = two_field_table();
    long_header.header_length = 97 + 11;  // the records start after 11 more bytes
    DbfBytes terminator_first = two_field_table();
    terminator_first.fields[1].name =
        "\x0D"
        "DESC";  // a descriptor that begins with 0x0D ends the area
    terminator_first.terminator = false;
    DbfBytes zero_fields = two_field_table();
    zero_fields.header_length = 40;
    const Case cases[] = {
        {"no terminator", no_terminator, {"CODE", "DESC"}, 96},
        {"header length inside a descriptor", early_header, {"CODE"}, 81},
        {"header longer than its descriptors", long_header, {"CODE", "DESC"}, 108},
        {"descriptor starting with the terminator", terminator_first, {"CODE"}, 96},
        {"no whole descriptor", zero_fields, {}, 40},
    };
    for (const Case& c : cases) {
        std::string bytes = c.bytes.Build();
        std::optional<DbfFile> table = DbfFile::Parse(bytes);
        ASSERT_TRUE(table) << c.what;
        std::vector<std::string> names;
        for (const DbfField& field : table->Fields()) names.push_back(field.name);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(table->HeaderLength(), c.first_record_at) << c.what;
        ASSERT_TRUE(table->Record(0)) << c.what;
        EXPECT_EQ(*table->Record(0), bytes.substr(c.first_record_at, 11)) << c.what;
    }
}

TEST(DbfFile, FieldWidthsAndOffsets) {
    DbfBytes bytes;
    // The width is the length byte alone, whatever the type and the decimals byte.
    bytes.fields = {{"A", 'N', 4, 1}, {"B", 'C', 3, 1}, {"EMPTY", 'C', 0}, {"C", 'D', 8}};
    bytes.record_length = 40;  // wider than the fields: the rest of the record is never read
    bytes.records = {{{"1234", "abc", "", "20240131"}}};
    std::optional<DbfFile> table = DbfFile::Parse(bytes.Build());
    ASSERT_TRUE(table);
    const std::size_t offsets[] = {1, 5, 8, 8};
    const std::size_t widths[] = {4, 3, 0, 8};
    ASSERT_EQ(table->Fields().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(table->Fields()[i].offset, offsets[i]) << i;
        EXPECT_EQ(table->Fields()[i].width, widths[i]) << i;
    }
    EXPECT_EQ(table->Fields()[3].type, 'D');
    EXPECT_EQ(table->RecordLength(), 40u);
    EXPECT_FALSE(table->Record(0));  // 40 bytes are not there
}

TEST(DbfFile, FieldNamesMatchWithoutRegardToAsciiCaseOnly) {
    DbfBytes bytes;
    bytes.fields = {{"CODE  ", 'C', 1},        {std::string("DE\0SC", 5), 'C', 1},
                    {"ABCDEFGHIJKLM", 'C', 1}, {"desc", 'C', 1},
                    {"\xC9T", 'C', 1},         {"Desc", 'C', 1}};
    std::optional<DbfFile> table = DbfFile::Parse(bytes.Build());
    ASSERT_TRUE(table);
    struct Case {
        std::string name;
        int field;  // index of the field found, -1: none
    };
    const Case cases[] = {
        {"CODE  ", 0},
        {"code  ", 0},  // trailing blanks of a stored name are kept
        {"CODE", -1},
        {"DE", 1},  // a name ends at its first NUL
        {"ABCDEFGHIJK", 2},
        {"abcdefghijk", 2},  // at most 11 bytes
        {"ABCDEFGHIJKLM", -1},
        {"DESC", 3},  // the first of two names equal but for case
        {"\xE9T", -1},
        {"\xC9t", 4},  // only ASCII letters fold
        {"", -1},
    };
    for (const Case& c : cases) {
        const DbfField* field = table->FindField(c.name);
        EXPECT_EQ(field ? field - table->Fields().data() : -1, c.field) << c.name;
    }
}

}  // namespace
}  // namespace statrep
