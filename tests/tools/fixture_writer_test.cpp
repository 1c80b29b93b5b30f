// Tests of the fixture writer library: record layout from the record specification,
// quoting, RAW lines, line handling, and every rejected fixture with its line number.
#include <gtest/gtest.h>

#include <string>

#include "emc/record_spec.h"
#include "tests/tools/tiny_record_spec.h"
#include "tools/fixture_writer/fixture_error.h"
#include "tools/fixture_writer/trans_dat_writer.h"

namespace {

using fixture::FixtureError;
using fixture::write_trans_dat;

// text left-aligned in a field of the given width.
std::string pad(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

class FixtureWriterTest : public ::testing::Test {
protected:
    emc::RecordSpec spec_ = emc::RecordSpec::parse(fixture_test::tiny_record_spec_bytes());
};

TEST_F(FixtureWriterTest, LaysOutEachRecordLine) {
    struct Case {
        const char* fixture_line;
        std::string record;
    };
    const Case cases[] = {
        // Every field at its start, padded; the record ends at the furthest field end.
        {"CA0 | 2=PATCTL001 | 3=00125 | 40=Y", "CA0" + pad("PATCTL001", 10) + "00125" + "Y"},
        // Piece order does not matter; fields not given stay blank.
        {"CA0|40=N|2=X", "CA0" + pad("X", 10) + pad("", 5) + "N"},
        {"CA0", "CA0" + pad("", 16)},
        // Unquoted values are trimmed; an inner quote of an unquoted value is kept.
        {"DA0 | 10=   O\"BRIEN   ", "DA0" + pad("", 1) + pad("O\"BRIEN", 25) + pad("", 1)},
        // Quoted values keep their blanks, may hold "|", and "" is one quote.
        {"DA0 | 4=P | 10=\"   LEADING BLANKS KEPT\"",
         "DA0P" + pad("   LEADING BLANKS KEPT", 25) + " "},
        {"DA0 | 10=\"A|B \"\"C\"\" \" | 4=\" \"", "DA0 " + pad("A|B \"C\" ", 25) + " "},
        // An empty value leaves the field blank.
        {"DA0 | 4= | 10=\"\"", "DA0" + pad("", 27)},
        // A value exactly as wide as its field.
        {"CA0 | 3=99999", "CA0" + pad("", 10) + "99999" + " "},
        // @OFFSET writes raw columns, extending the record when it reaches beyond it.
        {"AA0 | 2=ACME BILLING SERVICE | 50=005010 | @245=501 | @444=\"| \"",
         "AA0" + pad("ACME BILLING SERVICE", 20) + "005010" + pad("", 216) + "501" +
             pad("", 196) + "| "},
        {"CA0 | @18=Z", "CA0" + pad("", 15) + "Z"},
        // A record type the specification gives no field is just its ID.
        {"ZA0", "ZA0"},
        // The longest record a TRANS.DAT line holds.
        {"ZA0 | @991=END", "ZA0" + pad("", 988) + "END"},
    };
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(write_trans_dat(spec_, c.fixture_line), c.record + "\r\n") << c.fixture_line;
        } catch (const FixtureError& error) {
            ADD_FAILURE() << c.fixture_line << ": " << error.what();
        }
    }
}

TEST_F(FixtureWriterTest, WritesRecordsInLineOrderSkippingCommentsAndBlankLines) {
    std::string raw_994(994, 'R');
    std::string fixture =
        "# file header\r\n"
        "AA0 | 2=ACME\r\n"
        "\n"
        "   \t\n"
        "   # an indented comment\n"
        "RAW AA1 verbatim  text |not| split  \n"
        "RAW \n"
        "RAW " + raw_994 + "\n"
        "CA0 | 2=LAST LINE";  // no line end
    std::string expected = "AA0" + pad("ACME", 26) + "\r\n" +
                           "AA1 verbatim  text |not| split  \r\n" +
                           "\r\n" +
                           raw_994 + "\r\n" +
                           "CA0" + pad("LAST LINE", 16) + "\r\n";
    EXPECT_EQ(write_trans_dat(spec_, fixture), expected);
    EXPECT_EQ(write_trans_dat(spec_, "# nothing but a comment\n\n"), "");
}

TEST_F(FixtureWriterTest, RejectsBadFixturesNamingTheLine) {
    struct Case {
        std::string fixture;
        const char* message;
    };
    const Case cases[] = {
        {"QQ0 | 2=X", "fixture line 1: unknown record ID \"QQ0\""},
        {"AA01 | 2=X", "fixture line 1: unknown record ID \"AA01\""},
        {"# header\n\nCA0 | 7=X", "fixture line 3: the record specification gives CA0 no field 7"},
        {"CA0 | 0=X", "fixture line 1: field number 0 is outside 1-98"},
        {"CA0 | 99=X", "fixture line 1: field number 99 is outside 1-98"},
        {"CA0 | 3=123456",
         "fixture line 1: CA0 field 3 is 5 characters wide; the value \"123456\" has 6"},
        {"DA0 | 4=\"PP\"", "fixture line 1: DA0 field 4 is 1 characters wide; the value \"PP\" has 2"},
        {"CA0 | 3=1 | 3=2", "fixture line 1: pieces \"3=1\" and \"3=2\" write the same columns"},
        {"DA0 | 10=NAME | 11=ID", "fixture line 1: pieces \"10=NAME\" and \"11=ID\" write the same columns"},
        {"CA0 | 3=1 | @17=XY", "fixture line 1: pieces \"3=1\" and \"@17=XY\" write the same columns"},
        {"CA0 | @1=X", "fixture line 1: pieces the record ID and \"@1=X\" write the same columns"},
        {"CA0 | 1=CA0", "fixture line 1: pieces the record ID and \"1=CA0\" write the same columns"},
        {"ZA0 | @991=ENDS", "fixture line 1: ZA0 record would be 995 characters long; at most 994"},
        {"RAW " + std::string(995, 'R'), "fixture line 1: RAW line of 995 characters; at most 994"},
        {"CA0 | 3", "fixture line 1: piece \"3\" is not N=value or @OFFSET=value"},
        {"CA0 | | 3=1", "fixture line 1: empty piece"},
        {"CA0 | 3=1 |", "fixture line 1: empty piece"},
        {"CA0 | x=1", "fixture line 1: \"x\" before \"=\" is neither a field number nor @OFFSET"},
        {"CA0 | @=1", "fixture line 1: \"@\" before \"=\" is neither a field number nor @OFFSET"},
        {"CA0 | 3=\"12", "fixture line 1: a quoted value is not closed"},
        {"CA0 | 2=\"AB\"C", "fixture line 1: text after the closing quote of a value"},
        {" | 2=X", "fixture line 1: the line does not start with a record ID"},
    };
    for (const Case& c : cases) {
        try {
            std::string output = write_trans_dat(spec_, c.fixture);
            ADD_FAILURE() << c.fixture << ": accepted, wrote \"" << output << "\"";
        } catch (const FixtureError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
                << c.fixture << "\n  message: " << error.what() << "\n  expected: " << c.message;
        }
    }
}

// UB-92 records: two-digit record numbers, a specification of 13-byte lines, lines of at
// most 995 characters; the format is told from the specification's first line.
TEST(FixtureWriterUb92, LaysOutTwoDigitRecords) {
    const std::string spec_bytes = "2002002010X\r\n2019012008D\r\n3028012001X\r\n";
    fixture::LoadedFormat loaded = fixture::parse_record_format(spec_bytes);
    ASSERT_NE(loaded.ub92_spec, nullptr);
    struct Case {
        const char* fixture;
        std::string output;  // "" when refused with the message
        const char* message;
    };
    const Case cases[] = {
        {"20 | 2=CLAIM1 | 19=20240301", "20" + pad("CLAIM1", 10) + "20240301\r\n", ""},
        {"30 | 28=Y", "30" + pad("", 10) + "Y\r\n", ""},
        {"99", "99\r\n", ""},  // a supported number without fields is its number
        {"20 | @993=EN", "20" + pad("", 991) + "EN\r\n", ""},
        {"47 | 2=X", "", "fixture line 1: unknown record ID \"47\""},
        {"CA0 | 2=X", "", "fixture line 1: unknown record ID \"CA0\""},
        {"20 | 3=X", "", "fixture line 1: the record specification gives 20 no field 3"},
        {"20 | @993=END", "", "fixture line 1: 20 record would be 996 characters long; at most 995"},
    };
    for (const Case& c : cases) {
        try {
            std::string output = write_trans_dat(*loaded.format, c.fixture);
            EXPECT_EQ(output, c.output) << c.fixture;
        } catch (const FixtureError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.fixture << ": " << error.what();
            EXPECT_TRUE(c.output.empty()) << c.fixture << " refused: " << error.what();
        }
    }
    // An EMC specification is still read as one.
    EXPECT_NE(fixture::parse_record_format(fixture_test::tiny_record_spec_bytes()).emc_spec, nullptr);
}

}  // namespace
