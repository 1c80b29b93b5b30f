// The identifier list of a provider role: which entries it keeps under each guide, and the
// order and qualifiers in which it hands them out.
#include "institutional/provider_identifier_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace institutional {
namespace {

struct Read {
    const char* identifier;
    const char* qualifier;
};

ProviderIdentifierList list_of(bool mode_4010, IdentifierQualifiers kept, std::initializer_list<Read> entries) {
    ProviderIdentifierList list;
    list.clear(mode_4010, kept);
    for (const Read& entry : entries) list.add(entry.identifier, entry.qualifier);
    return list;
}

// Everything the list hands out: the primary, then every secondary, as "QUAL=ID".
std::vector<std::string> handed_out(ProviderIdentifierList list) {
    std::vector<std::string> out;
    auto push = [&](const ProviderIdentifierList::Handed& h) {
        if (h.found()) out.push_back(std::string(h.qualifier) + "=" + std::string(h.identifier));
    };
    push(list.primary());
    for (auto h = list.next_secondary(); h.found(); h = list.next_secondary()) push(h);
    return out;
}

TEST(ProviderIdentifierListTest, KeepsAndHandsOutByGuideAndLevel) {
    using V = std::vector<std::string>;
    const auto claim = IdentifierQualifiers::kClaimProvider;
    const auto line = IdentifierQualifiers::kLineProvider;
    struct Case {
        const char* name;
        ProviderIdentifierList list;
        V expected;
    } cases[] = {
        {"5010 claim: legacy qualifiers become G2, others outside the set are dropped",
         list_of(false, claim, {{"A1", "1A"}, {"Z1", "ZZ"}, {"N1", "XX"}, {"H1", "1H"}, {"E1", "EI"}, {"L1", "LU"}}),
         V{"XX=N1", "G2=A1", "G2=H1", "LU=L1"}},
        {"5010 claim: taxonomy entries are kept", list_of(false, claim, {{"T1", "PXC"}, {"T2", "ZZA"}}),
         V{"PXC=T1", "ZZA=T2"}},
        {"5010 line: only XX 0B 1G G2 LU", list_of(false, line, {{"T1", "PXC"}, {"B1", "0B"}, {"A1", "1A"}}),
         V{"0B=B1", "G2=A1"}},
        {"5010: no XX gives no primary, the tax id is not one", list_of(false, claim, {{"24X", "24"}, {"G1", "1G"}}),
         V{"1G=G1"}},
        {"4010: every qualifier kept; tax ids hand out as primaries after XX",
         list_of(true, claim, {{"S1", "SY"}, {"E1", "EI"}, {"Z1", "ZZ"}}), V{"24=E1", "SY=S1", "ZZ=Z1"}},
        {"4010: 24 before 34 before EI", list_of(true, claim, {{"E1", "EI"}, {"F1", "34"}, {"P1", "24"}}),
         V{"24=P1", "EI=E1", "SY=F1"}},
        {"XX first even when listed last; a second XX is never a secondary",
         list_of(false, claim, {{"G1", "1G"}, {"N1", "XX"}, {"N2", "XX"}}), V{"XX=N1", "1G=G1"}},
        {"blank identifiers are not kept", list_of(false, claim, {{"", "XX"}, {"   ", "1G"}, {"G2V", "G2"}}),
         V{"G2=G2V"}},
    };
    for (Case& c : cases) EXPECT_EQ(handed_out(c.list), c.expected) << c.name;
}

TEST(ProviderIdentifierListTest, EachEntryIsHandedOutOnce) {
    ProviderIdentifierList list = list_of(false, IdentifierQualifiers::kClaimProvider,
                                          {{"N1", "XX"}, {"T1", "PXC"}, {"T2", "PXC"}, {"G1", "1G"}});
    EXPECT_EQ(list.find("PXC").identifier, "T1");
    EXPECT_EQ(list.find("PXC").identifier, "T2");
    EXPECT_FALSE(list.find("PXC").found());
    EXPECT_EQ(list.primary().identifier, "N1");
    EXPECT_FALSE(list.primary().found());
    EXPECT_EQ(list.next_secondary().identifier, "G1");
    EXPECT_FALSE(list.next_secondary().found());
}

TEST(ProviderIdentifierListTest, HoldsTwentyOneEntriesAndStartsOverWhenCleared) {
    ProviderIdentifierList list;
    list.clear(false, IdentifierQualifiers::kLineProvider);
    for (int k = 0; k < ProviderIdentifierList::kEntries; ++k)
        EXPECT_TRUE(list.add("ID" + std::to_string(k), "G2", "P"));
    EXPECT_FALSE(list.add("ONE MORE", "G2"));
    EXPECT_EQ(list.size(), ProviderIdentifierList::kEntries);
    auto first = list.next_secondary();
    EXPECT_EQ(first.payer_identifier, "P");

    list.clear(true, IdentifierQualifiers::kClaimProvider);
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.next_secondary().found());
    list.add("Z1", "ZZ");  // kept under 4010
    EXPECT_EQ(list.next_secondary().identifier, "Z1");
}

}  // namespace
}  // namespace institutional
