// Characters outside printable ASCII in TRANS.DAT (control characters, NUL, DEL, bytes
// 0x80-0xFF) reach no 837 element: they are read as blanks, as the delimiters are.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"

namespace instconv_test {
namespace {

// Replaces every occurrence of a text of the TRANS.DAT bytes by one of the same length
// (columns stay put).
void replace_same_length(std::string& bytes, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    ASSERT_NE(bytes.find(from), std::string::npos) << from;
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
}

TEST(InputCharacters, NonPrintableCharactersAreWrittenAsBlanks) {
    std::string trans_dat = trans_dat_for(read_file(std::string(PROJECT_SOURCE_DIR) + "/samples/institutional.fixture"));
    replace_same_length(trans_dat, "COTTONWOOD MUTUAL INSURANCE", "COTTONWOOD\x7FMUTUAL\tINSURANCE");
    replace_same_length(trans_dat, "PO BOX 5540", std::string("PO BOX\0" "5540", 11));
    replace_same_length(trans_dat, "VALDEZ", "VALD\xC3\x89");
    TempDirectory directory;
    ConversionResult result = convert_in(directory, trans_dat);
    std::string lines = test_support::successful_output_lines(result);
    EXPECT_NE(lines.find("*COTTONWOOD MUTUAL INSURANCE*"), std::string::npos);
    EXPECT_NE(lines.find("N3*PO BOX 5540\n"), std::string::npos);
    EXPECT_NE(lines.find("NM1*IL*1*VALD*ROSALIND"), std::string::npos);
    EXPECT_NE(lines.find("billing@mvmc.example"), std::string::npos);
    for (char c : result.output) {
        unsigned char code = static_cast<unsigned char>(c);
        ASSERT_TRUE(code >= 0x20 && code < 0x7F) << "byte " << static_cast<int>(code) << " in the output";
    }
}

}  // namespace
}  // namespace instconv_test
