// When a line's provider counts as another provider than the line's rendering provider or
// the claim's provider of the same role: names, primary identifier, and the secondary
// identifiers that identify a provider.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "lineloops/line_provider_comparisons.h"

namespace lineloops {
namespace {

using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;  // qualifier, identifier

emc::ProviderIdentity identity(std::string_view name, std::string_view first, std::string_view qualifier,
                               std::string_view identifier, Pairs secondaries) {
    emc::ProviderIdentity record;
    record.name = name;
    record.first_name = first;
    record.primary_qualifier = qualifier;
    record.primary_identifier = identifier;
    size_t slot = 0;
    for (auto [q, id] : secondaries) {
        record.secondaries[slot].qualifier = q;
        record.secondaries[slot++].identifier = id;
    }
    return record;
}

professional::ProviderEntry entry(std::string_view name, std::string_view first, std::string_view qualifier,
                                  std::string_view identifier, Pairs secondaries) {
    professional::ProviderEntry provider;
    provider.last_name = name;
    provider.first_name = first;
    provider.primary_qualifier = qualifier;
    provider.primary_identifier = identifier;
    size_t slot = 0;
    for (auto [q, id] : secondaries) {
        provider.secondaries[slot].qualifier = q;
        provider.secondaries[slot++].identifier = id;
    }
    return provider;
}

x12out::Guide mode(bool mode_4010) {
    return x12out::Guide(x12out::ClaimFamily::kProfessional,
                         mode_4010 ? x12out::X12Release::k4010 : x12out::X12Release::k5010, "", "");
}

struct Case {
    const char* what;
    professional::ProviderEntry provider;
    bool mode_4010;
    bool differs;
};

TEST(LineProviderComparisons, AgainstTheLineRenderingProvider) {
    const emc::ProviderIdentity rendering = identity("SMITH", "JOHN", "XX", "111", {{"G2", "A1"}});
    const Case cases[] = {
        {"same names and identifier", entry("SMITH", "JOHN", "XX", "111", {}), false, false},
        {"another first name", entry("SMITH", "JANE", "XX", "111", {}), false, true},
        {"another primary identifier", entry("SMITH", "JOHN", "XX", "222", {}), false, true},
        {"no primary, a secondary the record holds", entry("SMITH", "JOHN", "", "", {{"G2", "A1"}}), false, false},
        {"no primary, a secondary it lacks", entry("SMITH", "JOHN", "", "", {{"G2", "B2"}}), false, true},
        {"same primary but a secondary it lacks", entry("SMITH", "JOHN", "XX", "111", {{"G2", "B2"}}), false, true},
        {"a taxonomy code does not count", entry("SMITH", "JOHN", "XX", "111", {{"ZZ", "207Q"}}), false, false},
        {"a tax identifier does not count under 5010", entry("SMITH", "JOHN", "XX", "111", {{"EI", "99"}}), false,
         false},
        {"a tax identifier counts under 4010", entry("SMITH", "JOHN", "XX", "111", {{"EI", "99"}}), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(differs_from_line_rendering(c.provider, rendering, mode(c.mode_4010)), c.differs) << c.what;
    }
}

TEST(LineProviderComparisons, AgainstTheClaimProviderOfTheRole) {
    const emc::ProviderIdentity supervising = identity("HOUSE", "GREG", "XX", "777", {{"1G", "S1"}});
    const Case cases[] = {
        {"the claim's provider", entry("HOUSE", "GREG", "XX", "777", {{"1G", "S1"}}), false, false},
        {"another primary identifier", entry("HOUSE", "GREG", "XX", "778", {}), false, true},
        {"a secondary the claim did not report", entry("HOUSE", "GREG", "XX", "777", {{"1G", "S2"}}), false, true},
        {"a tax identifier does not count under 5010", entry("HOUSE", "GREG", "XX", "777", {{"SY", "12"}}), false,
         false},
        {"another name", entry("HOUSER", "GREG", "XX", "777", {}), true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(differs_from_claim_record(c.provider, supervising, mode(c.mode_4010)), c.differs) << c.what;
    }
    // A role the claim did not report: any named provider differs.
    EXPECT_TRUE(differs_from_claim_record(entry("HOUSE", "GREG", "XX", "777", {}), emc::ProviderIdentity{}, mode(false)));
}

}  // namespace
}  // namespace lineloops
