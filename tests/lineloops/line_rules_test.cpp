// Rules of the line certification and form writers that read more clearly alone: the
// fixed column comparison of stored records and the form text lookup.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "lineloops/line_supplements.h"

namespace {

using lineloops::ColumnRange;

TEST(RecordColumnsDiffer, OnlyTheGivenColumnsCount) {
    constexpr ColumnRange kRanges[] = {{4, 5}, {9, 9}};
    struct Case {
        const char* line;
        const char* claim;
        bool differs;
    };
    const Case cases[] = {
        {"GA0ABxxxC", "GA0ABxxxC", false},
        {"GA0ABqqqC", "GA0ABxxxC", false},  // columns 6-8 are not compared
        {"GA0AZxxxC", "GA0ABxxxC", true},   // column 5
        {"GA0ABxxxD", "GA0ABxxxC", true},   // column 9, the last one compared
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineloops::record_columns_differ(c.line, c.claim, kRanges, std::size(kRanges)), c.differs)
            << c.line;
    }
}

TEST(RecordColumnsDiffer, ColumnsPastAStoredRowReadAsAbsent) {
    constexpr ColumnRange kRanges[] = {{2, 400}};
    // Columns past both rows never differ and are never read.
    EXPECT_FALSE(lineloops::record_columns_differ("GA0", "GA0", kRanges, std::size(kRanges)));
    // A column that one row has and the other does not differs from the absent one.
    EXPECT_TRUE(lineloops::record_columns_differ(std::string("GA0Y"), "GA0", kRanges, std::size(kRanges)));
    // Zero-filled rows compare equal where both hold zeros.
    std::string line(10, '\0'), claim(10, '\0');
    line.replace(0, 3, "GA0");
    claim.replace(0, 3, "GA0");
    EXPECT_FALSE(lineloops::record_columns_differ(line, claim, kRanges, std::size(kRanges)));
}

TEST(FormLookup, NormalizedTextAndFirstFiveCharacters) {
    struct Case {
        const char* text;
        const char* normalized;
        int index;
    };
    const Case cases[] = {
        {"04.03C", "0403C", 7}, {"03.02", "0302", 4},    {"484.03", "48403", 20}, {"0302X", "0302X", -1},
        {"1002A", "1002A", 17}, {"10.02A", "1002A", 17}, {"0403CZZ", "0403CZ", 7}, {"", "", -1},
        {"99.99", "9999", -1},
    };
    for (const Case& c : cases) {
        char normalized[7];
        size_t length = lineloops::normalize_form(c.text, normalized);
        EXPECT_EQ(std::string(normalized, length), c.normalized) << c.text;
        EXPECT_EQ(lineloops::form_index(std::string_view(normalized, length)), c.index) << c.text;
    }
}

}  // namespace
