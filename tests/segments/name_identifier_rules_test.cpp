// Two small shared rules of the name loops: NM108 only together with NM109, and SBR01 from
// the second character of a payer sequence code.
#include <gtest/gtest.h>

#include "segments/name_elements.h"
#include "segments/payer_responsibility.h"

namespace {

TEST(IdentifierElements, QualifierOnlyWithAnIdentifier) {
    struct Case {
        const char* identifier;
        std::string expected;
    };
    // Without an identifier the qualifier is dropped as well, but both elements are still written
    // empty: "NM1*" and two more separators give "NM1***". Blanks count as no identifier.
    const Case cases[] = {
        {"NR5550001", "NM1*MI*NR5550001*"},
        {"", "NM1***"},
        {"   ", "NM1***"},
    };
    x12out::DelimiterSet delimiters;
    for (const Case& c : cases) {
        x12out::SegmentBuffer seg(delimiters);
        seg.begin("NM1");
        segments::append_identifier_elements(seg, "MI", c.identifier);
        EXPECT_EQ(seg.text(), c.expected) << "[" << c.identifier << "]";
    }
    x12out::SegmentBuffer seg(delimiters);
    seg.begin("NM1");
    segments::append_identifier_elements(seg, "XX", std::string(90, '9'));
    EXPECT_EQ(seg.text(), "NM1*XX*" + std::string(80, '9') + "*") << "NM109 is cut to 80 characters";
}

TEST(PayerResponsibility, SecondCharacterOfTheSequenceCode) {
    struct Case {
        const char* sequence;
        const char* expected;
    };
    // The first character has no say: "A1" gives "P" just as "01" does. The second is matched with
    // regard to case, so "0A" gives "P" and "0a" gives nothing, and a one-character code has no
    // second character to read.
    const Case cases[] = {{"01", "P"}, {"0A", "P"}, {"02", "S"}, {"0B", "S"}, {"03", "T"}, {"0C", "T"},
                          {"04", ""},  {"0a", ""},  {"1", ""},   {"", ""},    {"A1", "P"}};
    for (const Case& c : cases) {
        EXPECT_EQ(segments::payer_responsibility_code(c.sequence), c.expected) << "[" << c.sequence << "]";
    }
}

}  // namespace
