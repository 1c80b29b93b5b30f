// The contact lines of the report's payer or information source: telephone numbers and the
// line of each kind of communication number.
#include <gtest/gtest.h>

#include "statrep/report/contact.h"

namespace statrep {
namespace {

TEST(Phones, FormatPhone) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Ten digits are split 3-3-4 and seven digits 3-4. Blanks are trimmed before counting, so "
    // 5551234 " counts as seven. A text with anything but digits comes back as it was.
    for (const Case& c : {Case{"8005551234", "800-555-1234"}, Case{" 5551234 ", "555-1234"},
                          Case{"800.555.1234", "800.555.1234"}, Case{"8005551234x12", "8005551234x12"},
                          Case{"", ""}}) {
        EXPECT_EQ(FormatPhone(c.text), c.expected) << c.text;
    }
}

// An extension is added only to a TE line: the FX number is given "9" and its line does not show
// it. A qualifier without a label of its own, here UR, falls back to a general label that names
// the type.
TEST(Phones, CommunicationNumberLines) {
    EXPECT_EQ(CommunicationNumberLine("TE", "8005551234", "221"), "  Contact Phone Number: 800-555-1234  x 221");
    EXPECT_EQ(CommunicationNumberLine("TE", "5551234", ""), "  Contact Phone Number: 555-1234");
    EXPECT_EQ(CommunicationNumberLine("FX", "8005559876", "9"), "  Contact Fax Number: 800-555-9876");
    EXPECT_EQ(CommunicationNumberLine("EM", "a@b.example", ""), "  Contact E-Mail Address: a@b.example");
    EXPECT_EQ(CommunicationNumberLine("ED", "EDI-1", ""), "  Contact EDI Access Number: EDI-1");
    EXPECT_EQ(CommunicationNumberLine("UR", "www.x.example", ""), "  Contact Number: www.x.example (Type = UR)");
}

}  // namespace
}  // namespace statrep
