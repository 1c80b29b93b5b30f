// The UB-92 record numbers and the record specification: supported numbers and their
// indexes, the 13-byte lines, refused lines and files, and fields cut to the work area.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "emc/fatal_error.h"
#include "ub92/record_numbers.h"
#include "ub92/record_spec.h"

namespace {

using ub92::RecordSpec;

TEST(RecordNumbers, IndexesAndReading) {
    struct Case {
        int number, index;
    };
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{20, 5}, Case{30, 9}, Case{61, 27}, Case{63, 28}, Case{99, 45},
                   Case{33, -1}, Case{47, -1}, Case{62, -1}, Case{0, -1}, Case{100, -1}, Case{-1, -1}}) {
        EXPECT_EQ(ub92::record_index(c.number), c.index) << c.number;
        if (c.index > 0) {
            EXPECT_EQ(ub92::record_number(c.index), c.number);
        }
    }
    struct Text {
        const char* line;
        int number;
    };
    for (Text t : {Text{"20XYZ", 20}, Text{"01", 1}, Text{" 1", 1}, Text{"1 ", -1}, Text{"A1", -1}, Text{"1A", -1},
                   Text{"  ", -1}, Text{"9", -1}, Text{"", -1}}) {
        EXPECT_EQ(ub92::read_record_number(t.line), t.number) << '"' << t.line << '"';
    }
}

// A line of the file: record, field, start, length, type and CR LF.
std::string line(const char* record, const char* field, const char* start, const char* length, char type = 'X') {
    return std::string(record) + field + start + length + type + "\r\n";
}

TEST(RecordSpec, ReadsLinesByPosition) {
    std::string bytes = line("20", "02", "002", "017") + line("20", "19", "135", "008", 'D') + line("30", "28", "  7", "1  ") +
                        line("20", "02", "003", "010") + "2003";  // a later line replaces; a partial one is ignored
    RecordSpec spec = RecordSpec::parse(bytes);
    const emc::FieldSpec& id = spec.field(ub92::record_index(20), 2);
    EXPECT_EQ(id.start, 3);
    EXPECT_EQ(id.length, 10);
    EXPECT_EQ(spec.field(ub92::record_index(20), 19).type, 'D');
    EXPECT_EQ(spec.field(ub92::record_index(30), 28).start, 7);
    EXPECT_EQ(spec.field(ub92::record_index(30), 28).length, 1);
    EXPECT_EQ(spec.field(ub92::record_index(20), 3).length, 0);  // never mentioned
    EXPECT_EQ(spec.field(ub92::record_index(20), 99).length, 0);
}

TEST(RecordSpec, FieldsReachingBeyondTheWorkAreaAreCut) {
    RecordSpec spec = RecordSpec::parse(line("20", "05", "990", "020") + line("20", "06", "999", "005"));
    EXPECT_EQ(spec.field(ub92::record_index(20), 5).start, 990);
    EXPECT_EQ(spec.field(ub92::record_index(20), 5).length, 9);
    EXPECT_EQ(spec.field(ub92::record_index(20), 6).length, 0);
}

TEST(RecordSpec, RefusedLines) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"unsupported record", line("10", "01", "000", "002") + line("47", "01", "000", "002"),
         "\n\n Unsupported EMC Record Type: 47\n Program Terminated"},
        {"field number 0", line("20", "00", "000", "002"),
         "\n\n Invalid EMC Record Specification Line 1: 2000000002X\n Program Terminated"},
        {"field number 99", line("10", "01", "000", "002") + line("20", "99", "000", "002"),
         "\n\n Invalid EMC Record Specification Line 2: 2099000002X\n Program Terminated"},
        {"letters in the start", line("20", "02", "0A0", "002"),
         "\n\n Invalid EMC Record Specification Line 1: 20020A0002X\n Program Terminated"},
    };
    for (const Case& c : cases) {
        try {
            RecordSpec::parse(c.bytes);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const emc::FatalError& error) {
            EXPECT_EQ(error.exit_code(), 12) << c.name;
            EXPECT_EQ(std::string(error.message()), c.message) << c.name;
        }
    }
}

TEST(RecordSpec, LoadNamesTheFileByVersion) {
    std::filesystem::path directory = std::filesystem::temp_directory_path() / "ub92_spec_test";
    std::filesystem::create_directories(directory);
    {
        std::ofstream out(directory / "emcspc50.dat", std::ios::binary);
        out << line("20", "02", "002", "017");
    }
    EXPECT_EQ(RecordSpec::load("50", directory.string()).field(ub92::record_index(20), 2).length, 17);
    for (const char* version : {"51", "/x", "..", ":1"}) {
        try {
            RecordSpec::load(version, directory.string());
            ADD_FAILURE() << version << ": no error";
        } catch (const emc::FatalError& error) {
            EXPECT_EQ(error.exit_code(), 10) << version;
            EXPECT_EQ(std::string(error.message()),
                      std::string("Unable to open EMC Record Specification\n  EMC Version ") + version + " Not Supported");
        }
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
