// Characters outside printable ASCII in TRANS.DAT (a stray CR, control characters, DEL,
// bytes 0x80-0xFF) reach no 837 element: they are read as blanks, as the delimiters are.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {
namespace {

// Replaces a text of the TRANS.DAT bytes by one of the same length (columns stay put).
void replace_same_length(std::string& bytes, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
}

TEST(InputCharacters, NonPrintableCharactersAreWrittenAsBlanks) {
    std::string trans_dat = trans_dat_for(read_file(std::string(PROJECT_SOURCE_DIR) + "/samples/trans.fixture"));
    replace_same_length(trans_dat, "BLUE HERON HEALTH PLAN", "BLUE H\xC9RON\x01HEALTH PLAN");
    replace_same_length(trans_dat, "PO BOX 30512", "PO BOX\r30512");
    replace_same_length(trans_dat, "418 LARKSPUR LANE", std::string("418\tLARKSPUR\0LANE", 17));
    TempDirectory directory;
    ConversionResult result = convert_in(directory, trans_dat);
    std::string lines = test_support::successful_output_lines(result);
    EXPECT_NE(lines.find("*BLUE H RON HEALTH PLAN*"), std::string::npos);
    EXPECT_NE(lines.find("N3*PO BOX 30512\n"), std::string::npos);
    EXPECT_NE(lines.find("N3*418 LARKSPUR LANE\n"), std::string::npos);
    // Printable text is kept as it is, lower case included.
    EXPECT_NE(lines.find("claims@summitridge-billing.example"), std::string::npos);
    for (char c : result.output) {
        unsigned char code = static_cast<unsigned char>(c);
        ASSERT_TRUE(code >= 0x20 && code < 0x7F) << "byte " << static_cast<int>(code) << " in the output";
    }
}

}  // namespace
}  // namespace profconv_test
