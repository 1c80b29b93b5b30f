// The comparison of a provider with one the claim's loops already wrote.
#include "institutional/provider_comparison.h"

#include <gtest/gtest.h>

namespace institutional {
namespace {

ProviderComparison provider(std::string_view last, std::string_view first, std::string_view primary,
                            std::string_view secondary) {
    ProviderComparison p;
    p.last_name = last;
    p.first_name = first;
    p.primary_identifier = primary;
    p.first_secondary_identifier = secondary;
    p.present = true;
    return p;
}

struct ComparisonCase {
    const char* name;
    ProviderComparison a;
    ProviderComparison b;
    bool same;
};

TEST(ProviderComparisonTest, SameProviderByIdentifierOrByNames) {
    const ComparisonCase cases[] = {
        {"same primary, other names", provider("ROSS", "ANA", "1234567893", ""), provider("ROSS", "A", "1234567893", "X"),
         true},
        {"other primary", provider("ROSS", "ANA", "1234567893", ""), provider("ROSS", "ANA", "1987654321", ""), false},
        {"no primaries, same names and secondary", provider("ROSS", "ANA", "", "G2X"), provider("ROSS", "ANA", "", "G2X"),
         true},
        {"no primaries, other secondary", provider("ROSS", "ANA", "", "G2X"), provider("ROSS", "ANA", "", "G2Y"), false},
        {"no primaries, other first name", provider("ROSS", "ANA", "", ""), provider("ROSS", "ANN", "", ""), false},
        {"first without primary, second with one", provider("ROSS", "ANA", "", ""),
         provider("ROSS", "ANA", "1234567893", ""), false},
    };
    for (const ComparisonCase& c : cases) EXPECT_EQ(same_provider(c.a, c.b), c.same) << c.name;
}

TEST(ProviderComparisonTest, ARecordNeverFilledEqualsNothing) {
    ProviderComparison written = provider("", "", "", "");
    ProviderComparison cleared;
    EXPECT_FALSE(same_provider(written, cleared));
    EXPECT_FALSE(same_provider(cleared, written));
    cleared = written;
    cleared.clear();
    EXPECT_FALSE(same_provider(cleared, cleared));
}

}  // namespace
}  // namespace institutional
