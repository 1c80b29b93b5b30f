// The contact segment: number pairs packed after the name, extensions only after a
// number, and no segment for a contact without a number.
#include <gtest/gtest.h>

#include <string>

#include "segments/contact_segment.h"

namespace {

using segments::ContactSegment;

class ContactSegmentTest : public ::testing::Test {
protected:
    // This must be declared before buffer_, which is built from it, because members are
    // initialised in the order of their declaration.
    x12out::DelimiterSet delimiters_;
    x12out::SegmentBuffer buffer_{delimiters_};
};

TEST_F(ContactSegmentTest, PacksNumbersSkippingEmptyOnes) {
    ContactSegment contact(buffer_, "FRONT DESK", 60, 256);
    // A number of blanks only returns false and writes nothing, so the FX pair moves up to the
    // place directly after the name.
    EXPECT_FALSE(contact.number("TE", "   "));
    EXPECT_TRUE(contact.number("FX", " 6155550100 "));
    contact.extension("12");
    contact.number("EM", "desk@example.test");
    ASSERT_TRUE(contact.complete());
    EXPECT_EQ(buffer_.text(), "PER*IC*FRONT DESK*FX*6155550100*EX*12*EM*desk@example.test*");
}

TEST_F(ContactSegmentTest, CutsTheNameAndNumbersToTheirWidths) {
    ContactSegment contact(buffer_, std::string(70, 'N'), 60, 5);
    // The last constructor argument limits the number: with 5, "1234567" is written as "12345".
    contact.number("TE", "1234567");
    ASSERT_TRUE(contact.complete());
    EXPECT_EQ(buffer_.text(), "PER*IC*" + std::string(60, 'N') + "*TE*12345*");
}

TEST_F(ContactSegmentTest, ContactWithoutNumberIsNotASegment) {
    struct Case {
        const char* name;
        const char* telephone;
        const char* extension;
    };
    const Case cases[] = {
        {"name only", "", ""},
        {"blank telephone", "          ", ""},
        {"extension without telephone", "", "204"},
    };
    for (const Case& c : cases) {
        ContactSegment contact(buffer_, "ORDERING DESK", 60, 256);
        contact.number("TE", c.telephone);
        contact.extension(c.extension);
        EXPECT_FALSE(contact.has_number()) << c.name;
        EXPECT_FALSE(contact.complete()) << c.name;
        // The empty text shows that neither the segment ID nor the name given to the constructor
        // stays behind when complete() refuses the segment.
        EXPECT_EQ(buffer_.text(), "") << c.name;
    }
}

TEST_F(ContactSegmentTest, UsesTheRunsDelimiters) {
    // A local buffer is needed because the fixture's buffer is bound to the default delimiters.
    x12out::DelimiterSet pipes{'|', '^', ':', '!'};
    x12out::SegmentBuffer buffer(pipes);
    ContactSegment contact(buffer, "", 60, 256);
    contact.number("TE", "6155550100");
    ASSERT_TRUE(contact.complete());
    // An empty name still takes its element, seen as the doubled bar, so that TE keeps its
    // position.
    EXPECT_EQ(buffer.text(), "PER|IC||TE|6155550100|");
}

}  // namespace
