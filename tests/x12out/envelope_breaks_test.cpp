// The envelope breaks a change of X12 version asks for.
#include <gtest/gtest.h>

#include "x12out/envelopes.h"

namespace {

TEST(VersionChange, NewGroupAndNewInterchange) {
    struct Case {
        const char* previous;
        const char* current;
        bool group, interchange;
    };
    const Case cases[] = {
        {"", "005010", false, false},               // the first claim
        {"005010", "005010", false, false},         // unchanged
        {"005010", "005010A1", true, false},        // addenda only: a new group
        {"005010DA1", "005010A1", true, false},     // test marker only
        {"005010", "004010", true, true},           // another release: a new interchange
    };
    for (const Case& c : cases) {
        x12out::EnvelopeBreaks breaks;
        x12out::note_version_change(c.previous, c.current, breaks);
        EXPECT_EQ(breaks.new_group, c.group) << c.previous << " -> " << c.current;
        EXPECT_EQ(breaks.new_interchange, c.interchange) << c.previous << " -> " << c.current;
        EXPECT_FALSE(breaks.new_transaction);
    }
}

}  // namespace
