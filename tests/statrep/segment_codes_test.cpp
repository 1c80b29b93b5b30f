// Packed identifiers and qualifiers: the reader, the loop parser and the store compare them
// as numbers, so two texts must pack alike exactly when they are the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statrep/reader/segment_codes.h"

namespace statrep {
namespace {

TEST(ShortTextCodes, EqualExactlyForEqualTexts) {
    const std::vector<std::string> texts = {
        "", "A", "B", "AA", std::string("A\0", 2), std::string(1, '\0'), "HL", "HL ", " HL", "NM1", "NM2", "1NM",
        "BLT", "ABCDEF", "ABCDEFG", "ABCDEFH", "BBCDEFG", "\xff", std::string(7, '\xff'),
    };
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(PackShortText(a) == PackShortText(b), a == b) << "'" << a << "' and '" << b << "'";
        }
        EXPECT_NE(PackShortText(a), kLongShortText) << a;
    }
    for (const char* long_text : {"ABCDEFGH", "ABCDEFGHI", "2000C_22"}) {
        EXPECT_EQ(PackShortText(long_text), kLongShortText) << long_text;
    }
    static_assert(segment_code::kHL == PackShortText("HL") && segment_code::kHL != segment_code::kGE);
}

}  // namespace
}  // namespace statrep
