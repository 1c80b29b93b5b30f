// The claim side's view of the input: the run's delimiters are blanked in the records it
// loads, and the repetition separator reaches field values only under a 4010 guide.
#include "professional/claim_state.h"

#include <gtest/gtest.h>

#include "tests/emc/claim_fixture.h"

namespace {

using x12out::DelimiterSet;

// Output nobody reads: the null device of the platform.
#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

TEST(ClaimState, BlanksTheRunsDelimitersInInput) {
    professional::ClaimState context(claim_test::test_spec(), DelimiterSet{'|', '^', ':', '!'});
    claim_test::TransDatInput input(claim_test::trans_dat("AA0\nBA0\nCA0 | 2=\"A|B:C!D*E\" | 4=\"F~G>H^I\"\n"));
    ASSERT_TRUE(context.records.load_next_claim(input.source()));
    emc::FieldValue value;
    context.field(emc::FieldRef{emc::CA0, 2}, emc::ClaimTable::kFirst, value);
    EXPECT_EQ(value.view(), "A B C D*E");  // only this run's delimiters are blanked
    context.field(emc::FieldRef{emc::CA0, 4}, emc::ClaimTable::kFirst, value);
    EXPECT_EQ(value.view(), "F~G>H^I");
}

TEST(ClaimState, RepetitionSeparatorReachesOnly4010Values) {
    x12out::OutputFile file(kNullDevice);
    x12out::FixedClock clock{2026, 3, 14, 9, 26};
    x12out::Output x12(DelimiterSet{}, file, clock);
    professional::ClaimState context(claim_test::test_spec(), x12.delimiters);
    claim_test::TransDatInput input(claim_test::trans_dat("AA0\nBA0\nCA0 | 2=A^B\n"));
    ASSERT_TRUE(context.records.load_next_claim(input.source()));
    emc::FieldValue value;
    struct Case {
        bool mode_4010;
        const char* value;
    };
    for (const Case& c : {Case{false, "A B"}, Case{true, "A^B"}, Case{false, "A B"}}) {
        x12.guide = x12out::Guide(x12out::ClaimFamily::kProfessional,
                                  c.mode_4010 ? x12out::X12Release::k4010 : x12out::X12Release::k5010, "", "");
        context.apply_guide(x12);
        context.field(emc::FieldRef{emc::CA0, 2}, emc::ClaimTable::kFirst, value);
        EXPECT_EQ(value.view(), c.value) << c.mode_4010;
    }
}

}  // namespace
