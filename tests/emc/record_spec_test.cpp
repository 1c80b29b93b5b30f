// Tests of the record specification: lines cut by position, later lines replacing earlier
// ones, rejected lines, and loading the file a version names.
#include "emc/record_spec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"
#include "tests/emc/claim_fixture.h"
#include "tests/support/temp_directory.h"

namespace {

using claim_test::spec_line;
using emc::RecordSpec;

TEST(RecordSpecParse, ReadsEachColumnRangeByPosition) {
    struct Case {
        const char* line;  // 13 bytes; the line end is added
        int type;
        int number;
        unsigned start;
        unsigned length;
        char type_code;
    };
    const Case cases[] = {
        {"DA004 012003N", emc::DA0, 4, 12, 3, 'N'},
        // Blank-padded numbers on either side; a start "  1" must not run into the length.
        {"DA0 4   1234X", emc::DA0, 4, 1, 234, 'X'},
        {"CA012 12 3  A", emc::CA0, 12, 12, 3, 'A'},
        {"FB098 997999X", emc::FB0, 98, 997, 999, 'X'},
        // A blank start or length reads as 0.
        {"ZA001       X", emc::ZA0, 1, 0, 0, 'X'},
        // A digit type code is kept as its value.
        {"EAM06 008015" "7", emc::EAM, 6, 8, 15, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RecordSpec spec = RecordSpec::parse(std::string(c.line) + "\r\n");
        const emc::FieldSpec& field = spec.field(c.type, c.number);
        EXPECT_EQ(field.start, c.start);
        EXPECT_EQ(field.length, c.length);
        EXPECT_EQ(field.type, c.type_code);
    }
}

TEST(RecordSpecParse, LaterLineWinsAndUnmentionedFieldsStayEmpty) {
    RecordSpec spec = RecordSpec::parse(spec_line("DA0", 4, 12, 3) + spec_line("DA0", 5, 20, 2) +
                                        spec_line("DA0", 4, 30, 7, 'N'));
    EXPECT_EQ(spec.field(emc::DA0, 4).start, 30);
    EXPECT_EQ(spec.field(emc::DA0, 4).length, 7);
    EXPECT_EQ(spec.field(emc::DA0, 4).type, 'N');
    EXPECT_EQ(spec.field(emc::DA0, 5).start, 20);
    for (int number : {1, 3, 6, 98}) {
        EXPECT_EQ(spec.field(emc::DA0, number).start, 0) << number;
        EXPECT_EQ(spec.field(emc::DA0, number).length, 0) << number;
    }
    // Out-of-table lookups give the empty field instead of reading outside the table.
    EXPECT_EQ(spec.field(emc::DA0, 0).length, 0);
    EXPECT_EQ(spec.field(emc::DA0, 99).length, 0);
    EXPECT_EQ(spec.field(-1, 4).length, 0);
    EXPECT_EQ(spec.field(emc::kRecordTypeCount, 4).length, 0);
}

TEST(RecordSpecParse, IgnoresATrailingPartialLine) {
    // The partial line would be rejected if it were read: its ID is not in the list.
    std::string partial = "QQ004 01200";
    RecordSpec spec = RecordSpec::parse(spec_line("CA0", 2, 3, 10) + partial);
    EXPECT_EQ(spec.field(emc::CA0, 2).length, 10);
    EXPECT_NO_THROW(RecordSpec::parse(std::string(14, 'Q')));
    EXPECT_NO_THROW(RecordSpec::parse(""));
}

TEST(RecordSpecParse, UnknownRecordIdEndsTheRunWithCode12) {
    EXPECT_FATAL(RecordSpec::parse(spec_line("CA0", 2, 3, 10) + spec_line("QQ0", 2, 3, 10)), 12,
                 "\n\n Unsupported EMC Record Type: QQ0\n Program Terminated");
    // IDs are compared at their own position in the list only ("A0A" spans AA0 and AA1).
    EXPECT_FATAL(RecordSpec::parse(spec_line("A0A", 2, 3, 10)), 12,
                 "\n\n Unsupported EMC Record Type: A0A\n Program Terminated");
}

TEST(RecordSpecParse, RejectsMalformedLinesWithCode12) {
    const char* bad_lines[] = {
        "CA000 003010X",  // field 0 is reserved
        "CA099 003010X",  // 98 is the highest field number
        "CA0   003010X",  // no field number
        "CA0A1 003010X",  // not a number
        "CA01A 003010X",
        "CA002 0A3010X",  // start not a number
        "CA002 003-10X",  // length not a number
        "CA002 0 3010X",  // a blank inside a number
    };
    for (const char* line : bad_lines) {
        SCOPED_TRACE(line);
        try {
            RecordSpec::parse(spec_line("CA0", 3, 13, 5) + line + "\r\n");
            ADD_FAILURE() << "accepted";
        } catch (const emc::FatalError& error) {
            EXPECT_EQ(error.exit_code(), 12);
            std::string message = error.message();
            EXPECT_NE(message.find(line), std::string::npos) << message;
            EXPECT_NE(message.find("Line 2"), std::string::npos) << message;
        }
    }
}

class RecordSpecLoad : public ::testing::Test {
protected:
    void SetUp() override { directory_ = test_support::make_temp_directory("record_spec_test"); }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string directory_;
};

TEST_F(RecordSpecLoad, ReadsTheFileTheVersionNames) {
    std::ofstream(directory_ + "/emcsp501.dat", std::ios::binary)
        << spec_line("DA0", 4, 12, 3, 'N') << spec_line("DA0", 4, 14, 9) << "DA0";
    RecordSpec spec = RecordSpec::load("501", directory_);
    EXPECT_EQ(spec.field(emc::DA0, 4).start, 14);
    EXPECT_EQ(spec.field(emc::DA0, 4).length, 9);
    EXPECT_EQ(RecordSpec::file_name("501"), "emcsp501.dat");
}

TEST_F(RecordSpecLoad, MissingFileEndsTheRunWithCode10NamingTheVersion) {
    EXPECT_FATAL(RecordSpec::load("999", directory_), 10,
                 "\n\nUnable to open EMC Record Specification\n  EMC Version 999 Not Supported");
}

TEST_F(RecordSpecLoad, UnreadableFileNeverLoadsAsEmpty) {
    // A directory opens but cannot be read: the run must fail, not go on with no fields.
#ifdef _WIN32
    GTEST_SKIP() << "Windows does not open a directory as a file, so there is no failing read to make";
#endif
    std::filesystem::create_directory(directory_ + "/emcspDIR.dat");
    try {
        RecordSpec::load("DIR", directory_);
        ADD_FAILURE() << "loaded";
    } catch (const emc::FatalError& error) {
        EXPECT_EQ(error.exit_code(), 14);
        EXPECT_EQ(std::string(error.message()), emc::message_spec_read_failed());
    }
}

}  // namespace
