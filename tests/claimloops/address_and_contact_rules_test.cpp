// The ZIP rule shared by every N4 and the all-zero test of communication numbers.
#include <gtest/gtest.h>

#include <string_view>

#include "segments/field_tests.h"
#include "segments/address_segments.h"

namespace {

TEST(ZipRule, DropsZeroExtensionsAndZeroZips) {
    struct Case {
        std::string_view zip;
        std::string_view written;
    };
    const Case cases[] = {
        {"372011548", "372011548"},
        {"372010000", "37201"},   // a "0000" extension is dropped
        {"37201", "37201"},
        {"00000", ""},            // a zero ZIP is written empty
        {"000001234", ""},
        {"3720100000", "3720100000"},  // the extension is "00000", not exactly "0000"
        {"372010", "372010"},
        {"0000", "0000"},         // shorter than five characters: no rule applies
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(segments::n4_zip_code(c.zip), c.written) << c.zip;
}

TEST(AllZeroNumber, HoldsForZerosOfAnyLength) {
    EXPECT_TRUE(segments::is_all_zeros("0000000000"));
    EXPECT_TRUE(segments::is_all_zeros("000"));            // shorter than a telephone number
    EXPECT_TRUE(segments::is_all_zeros("000000000000"));   // longer than ten characters
    EXPECT_FALSE(segments::is_all_zeros("0000000001"));
    EXPECT_FALSE(segments::is_all_zeros("00000 0000"));
    EXPECT_FALSE(segments::is_all_zeros(""));
}

}  // namespace
