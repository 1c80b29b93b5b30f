// CLM02: the covered and non-covered charges of the claim trailer added up.
#include "institutional/claim_total_charge.h"

#include <gtest/gtest.h>

namespace institutional {
namespace {

TEST(ClaimTotalCharge, AmountsAddedAsCents) {
    struct Case {
        const char* covered;
        const char* non_covered;
        const char* total;
    };
    const Case cases[] = {
        {"00000000000", "00000000000", "0"},
        {"", "", "0"},
        {"00000150000", "00000001050", "1510.5"},
        {"00000000001", "00000000002", ".03"},
        {"00000000010", "", ".1"},
        {"99999999999", "99999999999", "1999999999.98"},
        {"0000000100}", "00000000000", "-10"},  // sign punched into the last digit
        {"00000001000", "0000000250}", "-15"},  // a credit larger than the charges
        {"0000000000J", "00000000001", "0"},    // -0.01 and 0.01
        // A charge that is no number leaves the total unknown, not short of it.
        {"0000001X000", "00000000100", ""},
        {"00000001000", "000000010.5", ""},
        {"-0000001000", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(claim_total_charge(c.covered, c.non_covered), c.total) << c.covered << " + " << c.non_covered;
    }
}

}  // namespace
}  // namespace institutional
