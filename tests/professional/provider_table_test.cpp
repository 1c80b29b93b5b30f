// Tests of the provider table: EAL fields cut to the item widths, EAM identifiers linked
// by EAL field 2, the choice of the primary identifier under 5010 and 4010, the packing
// and filtering of secondary identifiers, and the entry and identifier limits.
#include "professional/provider_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/emc/claim_fixture.h"

namespace {

using claim_test::ClaimFixture;
using claim_test::trans_dat;
using professional::ProviderEntry;
using professional::ProviderTable;

using Identifiers = std::vector<std::pair<std::string, std::string>>;  // identifier, qualifier

// Lists the used slots in slot order. A slot counts as used when either part is filled, so an
// identifier without a qualifier, or the reverse, would show up in a comparison instead of being
// passed over.
Identifiers secondaries_of(const ProviderEntry& entry) {
    Identifiers found;
    for (const ProviderEntry::Identifier& slot : entry.secondaries) {
        if (!slot.identifier.empty() || !slot.qualifier.empty())
            found.emplace_back(std::string(slot.identifier.view()), std::string(slot.qualifier.view()));
    }
    return found;
}

// EAL field 2 and EAM field 2 hold the link value, here L1. The EAM records cover a primary
// identifier, qualifiers that are renamed, one that only 4010 keeps, and a last record with a
// qualifier but no identifier.
constexpr const char* kOneProvider = R"(AA0
BA0
CA0
EAL | 2=L1 | 4=REFC | 8=DN | 9=1 | 10=SMITH | 11=JOHN | 17=TEXAS
EAM | 2=L1 | 6=1234567890 | 7=XX
EAM | 2=L1 | 6=EIN1 | 7=EI | 8=NOTE
EAM | 2=L1 | 6=LEG1 | 7=1B
EAM | 2=L1 | 6=SSN1 | 7=34
EAM | 2=L1 | 6=X5ID | 7=X5
EAM | 2=L1 | 7=ZZ
)";

TEST(ProviderTable, FillsAnEntryFromEalAndItsEamRecords) {
    for (bool mode_4010 : {false, true}) {
        SCOPED_TRACE(mode_4010 ? "4010" : "5010");
        ClaimFixture fixture(trans_dat(kOneProvider));
        ASSERT_TRUE(fixture.load_next());
        ProviderTable table;
        table.build(fixture.table(), mode_4010);
        ASSERT_EQ(table.filled(), 1);
        const ProviderEntry& entry = table.entry(0);
        EXPECT_EQ(entry.role_key.view(), "REFC");
        EXPECT_EQ(entry.entity_code.view(), "DN");
        EXPECT_EQ(entry.entity_type.view(), "1");
        EXPECT_EQ(entry.last_name.view(), "SMITH");
        EXPECT_EQ(entry.first_name.view(), "JOHN");
        EXPECT_EQ(entry.state.view(), "TE");  // cut to the item's width
        EXPECT_EQ(entry.city.view(), "");     // a field the specification does not give
        // The XX identifier becomes the primary one under both guides and is then absent from the
        // secondaries.
        EXPECT_EQ(entry.primary_identifier.view(), "1234567890");
        EXPECT_EQ(entry.primary_qualifier.view(), "XX");
        // 34 becomes SY; under 5010 1B becomes G2 and X5 is not a secondary qualifier.
        Identifiers expected = mode_4010 ? Identifiers{{"EIN1", "EI"}, {"LEG1", "1B"}, {"SSN1", "SY"}, {"X5ID", "X5"}}
                                         : Identifiers{{"EIN1", "EI"}, {"LEG1", "G2"}, {"SSN1", "SY"}};
        // The comparison covers order as well as content, and it shows that the ZZ record without
        // an identifier takes no slot.
        EXPECT_EQ(secondaries_of(entry), expected);
        // EIN1 comes from the second EAM record but sits in slot 0, because the primary identifier
        // leaves no gap. Its note has to move with it.
        EXPECT_EQ(entry.secondaries[0].additional_text.view(), "NOTE");
        EXPECT_EQ(table.find("REFC"), 0);
        EXPECT_EQ(table.find("REFC", 1), -1);
        EXPECT_EQ(table.find("FACC"), -1);
    }
}

// One input list of identifiers with the primary and the secondaries expected from it. An empty
// primary means that no identifier qualified and all the kept ones stay secondary.
struct PrimaryCase {
    const char* name;
    Identifiers eam;  // in input order
    bool mode_4010;
    const char* primary;
    const char* primary_qualifier;
    Identifiers secondaries;
};

class ProviderPrimaryIdentifier : public ::testing::TestWithParam<PrimaryCase> {};

// Each case builds a single provider whose EAM records all carry its link value, so only the
// qualifiers, their order and the guide affect the result.
TEST_P(ProviderPrimaryIdentifier, IsChosenByQualifier) {
    const PrimaryCase& c = GetParam();
    std::string text = "AA0\nBA0\nCA0\nEAL | 2=L1 | 4=RF2C\n";
    for (const auto& [identifier, qualifier] : c.eam)
        text += "EAM | 2=L1 | 6=" + identifier + " | 7=" + qualifier + "\n";
    ClaimFixture fixture(trans_dat(text));
    ASSERT_TRUE(fixture.load_next());
    ProviderTable table;
    table.build(fixture.table(), c.mode_4010);
    EXPECT_EQ(table.entry(0).primary_identifier.view(), c.primary);
    EXPECT_EQ(table.entry(0).primary_qualifier.view(), c.primary_qualifier);
    // Checked together with the primary, this shows that a chosen identifier is not repeated among
    // the secondaries.
    EXPECT_EQ(secondaries_of(table.entry(0)), c.secondaries);
}

// Under 5010 only XX can become primary. Under 4010 XX comes first, then EI or 24, then SY or 34,
// whatever the input order: S1 with 34 followed by E1 with EI makes E1 primary. A primary is
// written with 24 or 34, while the same kind of number left as a secondary is written with EI or
// SY. A second XX stays secondary under 4010 and is dropped under 5010, where 1H also becomes G2.
// The case names become test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProviderPrimaryIdentifier,
    ::testing::Values(
        PrimaryCase{"XxWinsUnder4010", {{"E1", "EI"}, {"N1", "XX"}}, true, "N1", "XX", {{"E1", "EI"}}},
        PrimaryCase{"SyUnder4010", {{"S1", "SY"}, {"Z1", "ZZ"}}, true, "S1", "34", {{"Z1", "ZZ"}}},
        PrimaryCase{"SyUnder5010", {{"S1", "SY"}}, false, "", "", {{"S1", "SY"}}},
        PrimaryCase{"EinBeforeSsnUnder4010", {{"S1", "34"}, {"E1", "EI"}}, true, "E1", "24", {{"S1", "SY"}}},
        PrimaryCase{"EinAndSsnUnder5010", {{"S1", "34"}, {"E1", "EI"}}, false, "", "", {{"S1", "SY"}, {"E1", "EI"}}},
        PrimaryCase{"Qualifier24Under4010", {{"E1", "24"}}, true, "E1", "24", {}},
        PrimaryCase{"FirstXxOnly", {{"N1", "XX"}, {"N2", "XX"}}, true, "N1", "XX", {{"N2", "XX"}}},
        PrimaryCase{"SecondXxDroppedUnder5010", {{"N1", "XX"}, {"N2", "XX"}}, false, "N1", "XX", {}},
        PrimaryCase{"OnlyListedQualifiersUnder5010",
                    {{"A", "ZZ"}, {"B", "X5"}, {"C", "0B"}, {"D", "PX"}, {"E", "PXC"}, {"F", "1H"}, {"G", "LU"}},
                    false,
                    "",
                    "",
                    {{"A", "ZZ"}, {"C", "0B"}, {"E", "PXC"}, {"F", "G2"}, {"G", "LU"}}}),
    [](const ::testing::TestParamInfo<PrimaryCase>& info) { return std::string(info.param.name); });

TEST(ProviderTable, IdentifiersAreLinkedByEalField2) {
    // The EAM records run L2, L1, L1, L2, so the L2 identifiers are split by those of L1.
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
EAL | 2=L1 | 4=REFC
EAL | 2=L2 | 4=FACC
EAM | 2=L2 | 6=A | 7=ZZ
EAM | 2=L1 | 6=B | 7=ZZ
EAM | 2=L1 | 6=C | 7=ZZ
EAM | 2=L2 | 6=D | 7=ZZ
)"));
    ASSERT_TRUE(fixture.load_next());
    ProviderTable table;
    table.build(fixture.table(), false);
    ASSERT_EQ(table.filled(), 2);
    // A provider's identifiers are consecutive: the search stops at the first record of
    // another provider once it has found one.
    EXPECT_EQ(secondaries_of(table.entry(0)), (Identifiers{{"B", "ZZ"}, {"C", "ZZ"}}));
    // For L2 the search takes A and ends at B, so D is not reached although it carries the same
    // link. For L1 it first passes over A, since nothing has been found yet.
    EXPECT_EQ(secondaries_of(table.entry(1)), (Identifiers{{"A", "ZZ"}}));
    EXPECT_EQ(table.find("FACC"), 1);
}

TEST(ProviderTable, StopsAtNineEntriesAndThirtyIdentifiers) {
    std::string text = "AA0\nBA0\nCA0\n";
    // Eleven providers compete for nine entries, and the links L10 and L11 begin with L1, so a
    // match on the first characters alone would be wrong.
    for (int i = 1; i <= 11; ++i) text += "EAL | 2=L" + std::to_string(i) + " | 4=R" + std::to_string(i) + "\n";
    for (int i = 1; i <= 32; ++i) text += "EAM | 2=L1 | 6=ID" + std::to_string(i) + " | 7=ZZ\n";
    // This record follows all 32 identifiers of L1, so the ninth entry gets its primary only if
    // the limit on the first entry's identifiers does not end the search for the others.
    text += "EAM | 2=L9 | 6=NINTH | 7=XX\n";
    ClaimFixture fixture(trans_dat(text));
    ASSERT_TRUE(fixture.load_next());
    ProviderTable table;
    table.build(fixture.table(), false);
    ASSERT_EQ(table.filled(), ProviderTable::kEntries);
    EXPECT_EQ(table.find("R9"), 8);
    EXPECT_EQ(table.find("R10"), -1);
    EXPECT_EQ(table.entry(8).primary_identifier.view(), "NINTH");
    Identifiers first = secondaries_of(table.entry(0));
    // This has to hold before the next line, because calling back() on an empty vector is
    // undefined. Together the two lines show that the first 30 identifiers are kept and ID31 and
    // ID32 are left out.
    ASSERT_EQ(first.size(), ProviderEntry::kIdentifierSlots);
    EXPECT_EQ(first.back().first, "ID30");
}

TEST(ProviderTable, ARebuildLeavesNoEntryOfTheEarlierClaim) {
    // The second CA0 starts another claim. It reuses link L1 but has no EAM records, so an
    // identifier found there could only come from the earlier claim.
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
EAL | 2=L1 | 4=REFC | 10=FIRST
EAM | 2=L1 | 6=N1 | 7=XX
EAM | 2=L1 | 6=S1 | 7=ZZ
EAL | 2=L2 | 4=FACC
CA0
EAL | 2=L1 | 4=SUPC
)"));
    ASSERT_TRUE(fixture.load_next());
    ProviderTable table;
    table.build(fixture.table(), false);
    ASSERT_EQ(table.filled(), 2);
    ASSERT_TRUE(fixture.load_next());
    table.build(fixture.table(), false);
    ASSERT_EQ(table.filled(), 1);
    EXPECT_EQ(table.entry(0).role_key.view(), "SUPC");
    EXPECT_EQ(table.entry(0).last_name.view(), "");
    EXPECT_EQ(table.entry(0).primary_identifier.view(), "");
    EXPECT_TRUE(secondaries_of(table.entry(0)).empty());
    // Entry 1 lies past the filled count, yet it must be blank too, since the first build had put
    // FACC there.
    EXPECT_EQ(table.entry(1).role_key.view(), "");
    EXPECT_EQ(table.find("REFC"), -1);
    EXPECT_EQ(table.find("FACC"), -1);
}

}  // namespace
