// Tests of the payer amount table: qualifier/amount pairs of the current payer's DC2
// records, the explicit-zero marker, the stop at the first pair without a qualifier and
// the 51-row limit.
#include "professional/payer_amount_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/emc/claim_fixture.h"

namespace {

using claim_test::ClaimFixture;
using claim_test::trans_dat;
using emc::ClaimTable;
using professional::PayerAmountTable;

constexpr const char* kTwoPayers = R"(AA0
BA0
CA0
DA0 | 2=P1
DC2 | 5=D | 6=00000000 | 7=F5 | 8=00012345 | 11=B6 | 12=00000100
DC2 | 5=EAF | 6=0000123} | 7=T | 8="     " | 9=AAE | 10=00000100
DA0 | 2=P2
DC2 | 5=OTH | 6=00000999
)";

TEST(PayerAmounts, ZeroFlagMarksAnExplicitZero) {
    for (bool zero_flag : {true, false}) {
        SCOPED_TRACE(zero_flag);
        ClaimFixture fixture(trans_dat(kTwoPayers));
        ASSERT_TRUE(fixture.load_next());
        PayerAmountTable table;
        table.build(fixture.table(), zero_flag);
        struct Row {
            const char* qualifier;
            const char* amount;
        };
        const char* zero = zero_flag ? "Z" : "0";
        // Pairs stop at the first one without a qualifier (the B6 pair is never read);
        // the next DC2 record of the same payer goes on filling. A blank amount is no
        // amount, not a zero.
        const Row expected[] = {{"D", zero}, {"F5", "123.45"}, {"EAF", "-12.3"}, {"T", ""}, {"AAE", "1"}, {"", ""}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(table.row(i).qualifier.view(), expected[i].qualifier) << i;
            EXPECT_EQ(table.row(i).amount.view(), expected[i].amount) << i;
        }
        EXPECT_EQ(table.find("B6"), -1);
        EXPECT_EQ(table.find("OTH"), -1);  // another payer's amount
        EXPECT_EQ(table.find("T"), 3);
        EXPECT_EQ(table.find("T", 4), -1);
    }
}

TEST(PayerAmounts, RebuildForAnotherPayerClearsTheTable) {
    ClaimFixture fixture(trans_dat(kTwoPayers));
    ASSERT_TRUE(fixture.load_next());
    PayerAmountTable table;
    table.build(fixture.table(), true);
    fixture.table().move_cursor(emc::DA0, ClaimTable::kNext);
    table.build(fixture.table(), true);
    EXPECT_EQ(table.row(0).qualifier.view(), "OTH");
    EXPECT_EQ(table.row(0).amount.view(), "9.99");
    EXPECT_EQ(table.row(1).qualifier.view(), "");
    EXPECT_EQ(table.find("D"), -1);
}

TEST(PayerAmounts, StopsAt51Rows) {
    // Three DC2 records of 20 pairs each: 60 pairs for 51 rows.
    std::string text = "AA0\nBA0\nCA0\nDA0\n";
    int pair_number = 0;
    for (int record = 0; record < 3; ++record) {
        text += "DC2";
        for (int pair = 0; pair < 20; ++pair) {
            ++pair_number;
            text += " | " + std::to_string(5 + 2 * pair) + "=" + std::to_string(pair_number) + " | " +
                    std::to_string(6 + 2 * pair) + "=" + std::to_string(pair_number * 100);
        }
        text += "\n";
    }
    ClaimFixture fixture(trans_dat(text));
    ASSERT_TRUE(fixture.load_next());
    PayerAmountTable table;
    table.build(fixture.table(), false);
    EXPECT_EQ(table.row(0).qualifier.view(), "1");
    EXPECT_EQ(table.row(0).amount.view(), "1");
    EXPECT_EQ(table.row(PayerAmountTable::kRows - 1).qualifier.view(), "51");
    EXPECT_EQ(table.row(PayerAmountTable::kRows - 1).amount.view(), "51");
    EXPECT_EQ(table.find("51"), 50);
    EXPECT_EQ(table.find("52"), -1);
    EXPECT_EQ(table.find("1", PayerAmountTable::kRows), -1);
}

}  // namespace
