// Tests of the provider identifier comparison the line provider loops use.
#include <gtest/gtest.h>

#include <string>

#include "emc/provider_identity.h"

namespace {

emc::ProviderIdentity::Secondary secondary(const std::string& identifier, const char* qualifier) {
    emc::ProviderIdentity::Secondary slot;
    slot.identifier = identifier;
    slot.qualifier = qualifier;
    return slot;
}

TEST(ProviderIdentifierDiffers, ComparesPrimaryOrSecondaryIdentifiers) {
    emc::ProviderIdentity record;
    record.primary_identifier = "1234567890";
    record.primary_qualifier = "XX";
    record.secondaries[0] = secondary("S1", "EI");
    record.secondaries[1] = secondary("S2", "SY");
    // An empty slot ends the list: the slot after it is not looked at.
    record.secondaries[3] = secondary("S4", "ZZ");

    struct Case {
        const char* qualifier;
        const char* identifier;
        bool differs;
    };
    const Case cases[] = {
        {"XX", "1234567890", false},
        {"24", "1234567890", true},  // same identifier under another primary qualifier
        {"34", "1234567890", true},
        {"XX", "999", true},
        {"", "1234567890", false},  // nothing to compare
        {"XX", "", false},
        {"EI", "S1", false},
        {"SY", "S2", false},
        {"SY", "S1", true},  // identifier and qualifier must both match one slot
        {"EI", "S2", true},
        {"ZZ", "S4", true},
        {"G2", "S9", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emc::provider_identifier_differs(record, c.qualifier, c.identifier), c.differs)
            << c.qualifier << " " << c.identifier;
    }
}

TEST(ProviderIdentifierDiffers, AllThirtySecondarySlotsAreSearched) {
    emc::ProviderIdentity record;
    for (size_t i = 0; i < emc::ProviderIdentity::kSecondarySlots; ++i)
        record.secondaries[i] = secondary("ID" + std::to_string(i), "G2");
    EXPECT_FALSE(emc::provider_identifier_differs(record, "G2", "ID29"));
    EXPECT_TRUE(emc::provider_identifier_differs(record, "G2", "ID30"));
    // A record without identifiers differs from any identifier.
    emc::ProviderIdentity empty;
    EXPECT_TRUE(emc::provider_identifier_differs(empty, "XX", "1234567890"));
    EXPECT_TRUE(emc::provider_identifier_differs(empty, "G2", "ID1"));
}

}  // namespace
