// Tests of the claim adjustment table: groups of the current payer's DC1 records, the stop
// at the first group without a group code, amount and quantity conversion, and rebuilds.
#include "professional/claim_adjustment_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/emc/claim_fixture.h"

namespace {

using claim_test::ClaimFixture;
using claim_test::trans_dat;
using emc::ClaimTable;
using professional::ClaimAdjustmentTable;

// Each DC1 group takes four fields starting at field 5: group code, reason, amount, quantity.
// Groups therefore start at fields 5, 9, 13 and 17, and leaving out field 13 puts an empty group
// in front of the OA group at 17.
constexpr const char* kTwoPayers = R"(AA0
BA0
CA0
DA0 | 2=P1
DC1 | 5=CO | 6=45 | 7=0001000 | 8=0000000 | 9=PR | 10=1 | 11=000050} | 12=0001500 | 17=OA | 18=23
DC1 | 5=CO | 6=253 | 7=0000012 | 8="       "
DA0 | 2=P2
DC1 | 5=OA | 6=23 | 7=0000999 | 8=0000001
)";

// Also called for rows past the filled ones, where four empty strings are expected. The trace adds
// the row index to each failure message.
void expect_row(const ClaimAdjustmentTable& table, int index, const char* group, const char* reason, const char* amount,
                const char* quantity) {
    SCOPED_TRACE(index);
    EXPECT_EQ(table.row(index).group_code.view(), group);
    EXPECT_EQ(table.row(index).reason_code.view(), reason);
    EXPECT_EQ(table.row(index).amount.view(), amount);
    EXPECT_EQ(table.row(index).quantity.view(), quantity);
}

TEST(ClaimAdjustments, GroupsOfTheCurrentPayerToTheFirstEmptyGroup) {
    ClaimFixture fixture(trans_dat(kTwoPayers));
    // A claim has to be loaded before a build, which reads the records under the fixture's cursor.
    // The first payer is current after loading.
    ASSERT_TRUE(fixture.load_next());
    ClaimAdjustmentTable table;
    table.build(fixture.table());
    // The OA group of the first record lies after an empty group and is never read.
    ASSERT_EQ(table.filled(), 3);
    // Amounts carry two implied decimals and lose trailing zeros, so 0001000 becomes 10. A
    // quantity of all zeros is a value and gives 0, not an empty string.
    expect_row(table, 0, "CO", "45", "10", "0");
    // The closing brace is a signed last digit, a zero that makes the number negative: 000050} is
    // -500 hundredths, or -5. Quantities carry three implied decimals, so 0001500 is 1.5.
    expect_row(table, 1, "PR", "1", "-5", "1.5");
    expect_row(table, 2, "CO", "253", ".12", "");  // a blank quantity stays empty
    expect_row(table, 3, "", "", "", "");
    EXPECT_EQ(table.find("CO"), 0);
    EXPECT_EQ(table.find("CO", 1), 2);
    // The search starts at the given row and includes it; row 3 is the first unfilled one, so
    // nothing matches.
    EXPECT_EQ(table.find("CO", 3), -1);
    EXPECT_EQ(table.find("OA"), -1);
}

TEST(ClaimAdjustments, RebuildForAnotherPayerLeavesNoEarlierRows) {
    ClaimFixture fixture(trans_dat(kTwoPayers));
    ASSERT_TRUE(fixture.load_next());
    ClaimAdjustmentTable table;
    table.build(fixture.table());
    fixture.table().move_cursor(emc::DA0, ClaimTable::kNext);
    table.build(fixture.table());
    ASSERT_EQ(table.filled(), 1);
    expect_row(table, 0, "OA", "23", "9.99", ".001");
    // Rows 1 and 2 held PR and CO 253 after the first build, so a shorter rebuild has to clear
    // them.
    expect_row(table, 1, "", "", "", "");
    expect_row(table, 2, "", "", "", "");
    EXPECT_EQ(table.find("CO"), -1);
    EXPECT_EQ(table.find("PR"), -1);

    fixture.table().move_cursor(emc::DA0, ClaimTable::kNext);  // past the last payer
    table.build(fixture.table());
    // With no current payer the build still empties the table instead of keeping the OA row.
    EXPECT_EQ(table.filled(), 0);
    expect_row(table, 0, "", "", "", "");
}

TEST(ClaimAdjustments, AllTenGroupsOfARecordAreRead) {
    std::string line = "DC1";
    for (int group = 0; group < 10; ++group) {
        // The last group starts at 5 + 4 * 9 = 41 and ends at field 44.
        int field = 5 + 4 * group;
        line += " | " + std::to_string(field) + "=G" + std::to_string(group) + " | " + std::to_string(field + 1) +
                "=R" + std::to_string(group) + " | " + std::to_string(field + 2) + "=" + std::to_string(group + 1) +
                "00 | " + std::to_string(field + 3) + "=1000";
    }
    // The same record twice puts its second copy in rows 10 to 19.
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0\nDA0\n" + line + "\n" + line + "\n"));
    ASSERT_TRUE(fixture.load_next());
    ClaimAdjustmentTable table;
    table.build(fixture.table());
    ASSERT_EQ(table.filled(), 20);
    expect_row(table, 9, "G9", "R9", "10", "1");
    expect_row(table, 19, "G9", "R9", "10", "1");
    EXPECT_EQ(table.find("G0", 1), 10);
}

TEST(ClaimAdjustments, StopsAt595Rows) {
    // 60 DC1 records of ten groups each: 600 groups for 595 rows.
    std::string text = "AA0\nBA0\nCA0\nDA0\n";
    // The reason code equals the row index, so the last row, 594, comes from group 4 of record 59
    // and the limit falls inside a record.
    for (int record = 0; record < 60; ++record) {
        text += "DC1";
        for (int group = 0; group < 10; ++group) {
            int field = 5 + 4 * group;
            text += " | " + std::to_string(field) + "=CO | " + std::to_string(field + 1) + "=" +
                    std::to_string(record * 10 + group) + " | " + std::to_string(field + 2) + "=100";
        }
        text += "\n";
    }
    ClaimFixture fixture(trans_dat(text));
    ASSERT_TRUE(fixture.load_next());
    ClaimAdjustmentTable table;
    table.build(fixture.table());
    ASSERT_EQ(table.filled(), ClaimAdjustmentTable::kRows);
    expect_row(table, 0, "CO", "0", "1", "");
    expect_row(table, ClaimAdjustmentTable::kRows - 1, "CO", "594", "1", "");
    EXPECT_EQ(table.find("CO", ClaimAdjustmentTable::kRows - 1), ClaimAdjustmentTable::kRows - 1);
    // A start equal to the row count is accepted and finds nothing.
    EXPECT_EQ(table.find("CO", ClaimAdjustmentTable::kRows), -1);
}

}  // namespace
