// Tests of the secondary ID tables: the claim level from the DAM records of the current
// DA0 with its default qualifier, the line level from the JAN records of the current FA0,
// the 25-row limit and the find operation.
#include "professional/secondary_id_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/emc/claim_fixture.h"

namespace {

using claim_test::ClaimFixture;
using claim_test::trans_dat;
using emc::ClaimTable;
using professional::SecondaryIdTable;

// The tests recognise the end of the filled rows by a row whose three values are all empty.
void expect_row(const SecondaryIdTable& table, int index, const char* identifier, const char* qualifier,
                const char* text) {
    SCOPED_TRACE(index);
    EXPECT_EQ(table.row(index).identifier.view(), identifier);
    EXPECT_EQ(table.row(index).qualifier.view(), qualifier);
    EXPECT_EQ(table.row(index).additional_text.view(), text);
}

TEST(ClaimSecondaryIds, TakesOnlyTheCurrentPayersRecords) {
    // DAM fields 6, 7 and 8 give the identifier, qualifier and text. EA0 comes after all the
    // payers, yet its field 24 still decides the default qualifier for the first payer's rows.
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
DA0 | 2=P1
DAM | 6=ID1 | 7=1B | 8=NOTE1
DAM | 6=ID2
DAM | 6=ID3 | 7=1B
DA0 | 2=P2
DAM | 6=OTHER | 7=EI
DA0 | 2=P3
EA0 | 24=PAYERID
)"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& claim = fixture.table();
    SecondaryIdTable table;

    table.build_claim_level(claim);
    expect_row(table, 0, "ID1", "1B", "NOTE1");
    expect_row(table, 1, "ID2", "9F", "");  // no qualifier: 9F, as EA0 field 24 has a value
    expect_row(table, 2, "ID3", "1B", "");
    expect_row(table, 3, "", "", "");
    // An empty identifier argument accepts any identifier, so only the qualifier has to match; row
    // 1 matches even though it holds ID2.
    EXPECT_EQ(table.find("9F", ""), 1);
    EXPECT_EQ(table.find("1B", ""), 0);
    // The search includes its start row and goes forward: from 1 it skips ID2 and stops at ID3,
    // while from 3 it finds nothing.
    EXPECT_EQ(table.find("1B", "", 1), 2);
    EXPECT_EQ(table.find("1B", "", 3), -1);
    EXPECT_EQ(table.find("1B", "ID3"), 2);
    // Both values must match in the same row. 1B and ID2 are both in the table, but in different
    // rows.
    EXPECT_EQ(table.find("1B", "ID2"), -1);
    EXPECT_EQ(table.find("EI", ""), -1);  // another payer's identifier

    claim.move_cursor(emc::DA0, ClaimTable::kNext);
    table.build_claim_level(claim);
    expect_row(table, 0, "OTHER", "EI", "");
    expect_row(table, 1, "", "", "");  // rows of the earlier build are gone

    // The third payer has no DAM records, so this build must clear the second payer's row and add
    // nothing.
    claim.move_cursor(emc::DA0, ClaimTable::kNext);
    table.build_claim_level(claim);
    expect_row(table, 0, "", "", "");
    EXPECT_EQ(table.find("EI", ""), -1);
}

TEST(ClaimSecondaryIds, DefaultQualifierIsG1WithoutEa0Field24) {
    // Three ways for the value to be missing: the field is not given, it is given but empty, or
    // the claim has no EA0 record.
    for (const char* ea0 : {"EA0", "EA0 | 24=\"\"", ""}) {
        SCOPED_TRACE(ea0);
        ClaimFixture fixture(trans_dat(std::string("AA0\nBA0\nCA0\nDA0\nDAM | 6=ID1\nDAM | 7=ZZ\n") + ea0 + "\n"));
        ASSERT_TRUE(fixture.load_next());
        SecondaryIdTable table;
        table.build_claim_level(fixture.table());
        expect_row(table, 0, "ID1", "G1", "");
        expect_row(table, 1, "", "ZZ", "");  // no identifier: no default either
    }
}

TEST(ClaimSecondaryIds, StopsAt25Rows) {
    std::string text = "AA0\nBA0\nCA0\nDA0 | 2=P1\n";
    for (int i = 1; i <= 30; ++i) text += "DAM | 6=ID" + std::to_string(i) + " | 7=ZZ\n";
    // A further payer after the 30 records checks that reaching the limit does not carry the build
    // into the next payer.
    text += "DA0 | 2=P2\nDAM | 6=NEXTPAYER | 7=ZZ\n";
    ClaimFixture fixture(trans_dat(text));
    ASSERT_TRUE(fixture.load_next());
    SecondaryIdTable table;
    table.build_claim_level(fixture.table());
    expect_row(table, 0, "ID1", "ZZ", "");
    expect_row(table, SecondaryIdTable::kRows - 1, "ID25", "ZZ", "");
    EXPECT_EQ(table.find("ZZ", "ID26"), -1);
    // The first start past the table finds nothing, while the last row, 24, is still a valid
    // start.
    EXPECT_EQ(table.find("ZZ", "", SecondaryIdTable::kRows), -1);
    EXPECT_EQ(table.find("ZZ", "", SecondaryIdTable::kRows - 1), SecondaryIdTable::kRows - 1);
}

TEST(LineSecondaryIds, TakesTheCurrentLinesJanRecordsWithoutDefault) {
    // JAN holds the identifier, qualifier and text in fields 7, 8 and 9, one field later than DAM.
    // EA0 field 24 is filled so that a claim-level default, if wrongly applied here, would show as
    // 9F on J1B.
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
EA0 | 24=PAYERID
FA0 | 2=L1
JAN | 7=J1 | 8=X4 | 9=TEXT1
JAN | 7=J1B
FA0 | 2=L2
JAN | 7=J2 | 8=Y4
FA0 | 2=L3
)"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& claim = fixture.table();
    SecondaryIdTable table;
    table.build_line_level(claim);
    expect_row(table, 0, "J1", "X4", "TEXT1");
    expect_row(table, 1, "J1B", "", "");
    expect_row(table, 2, "", "", "");

    claim.move_cursor(emc::FA0, ClaimTable::kNext);
    table.build_line_level(claim);
    expect_row(table, 0, "J2", "Y4", "");
    expect_row(table, 1, "", "", "");
    EXPECT_EQ(table.find("Y4", "J2"), 0);

    // The third line has no JAN records, so J2 must disappear and not carry over.
    claim.move_cursor(emc::FA0, ClaimTable::kNext);
    table.build_line_level(claim);
    expect_row(table, 0, "", "", "");
}

}  // namespace
