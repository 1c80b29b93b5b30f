// Tests of field access: occurrence codes, reads resolved through the owning DA0 or FA0
// record, value trimming, field specs reaching past a stored record, the first non-blank
// field search, consuming a field and the blanking of the 5010 repetition separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emc/claim_table.h"
#include "emc/field_value.h"
#include "tests/emc/claim_fixture.h"

namespace {

using claim_test::ClaimFixture;
using claim_test::trans_dat;
using emc::ClaimTable;

constexpr int kCurrent = ClaimTable::kCurrent;
constexpr int kPrevious = ClaimTable::kPrevious;
constexpr int kNext = ClaimTable::kNext;
constexpr int kFirst = ClaimTable::kFirst;
constexpr int kLast = ClaimTable::kLast;

TEST(FieldAccess, OccurrenceCodesMoveTheTypeCursor) {
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0\nDA0 | 2=P1\nDA0 | 2=P2\nDA0 | 2=P3\n"));
    ASSERT_TRUE(fixture.load_next());
    std::vector<int> rows = fixture.rows_of(emc::DA0);
    ASSERT_EQ(rows.size(), 3u);
    struct Step {
        int occurrence;
        const char* value;
        int row;  // expected returned row, 0 for none
    };
    // Applied in order: each step starts where the previous one left the cursor.
    const Step steps[] = {
        {kCurrent, "P1", rows[0]},  // the cursor starts on the first record
        {kNext, "P2", rows[1]},     {kCurrent, "P2", rows[1]}, {kNext, "P3", rows[2]},
        {kNext, "", 0},             {kNext, "", 0},            // from no row there is no next one
        {kPrevious, "", 0},         {kLast, "P3", rows[2]},    {kPrevious, "P2", rows[1]},
        {kFirst, "P1", rows[0]},    {kPrevious, "", 0},        {rows[2], "P3", rows[2]},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.occurrence);
        emc::FieldValue value;
        EXPECT_EQ(fixture.table().get_EMC_field(emc::DA0, step.occurrence, 2, value), step.row);
        EXPECT_EQ(value.view(), step.value);
        EXPECT_EQ(fixture.table().cursor(emc::DA0), step.row);
    }
}

TEST(FieldAccess, SingleChildTypesAreReadThroughTheirParentsCursor) {
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
DA0 | 2=P1
DA1 | 2=X1
DA0 | 2=P2
DA1 | 2=X2
DA0 | 2=P3
FA0 | 2=L1
FB0 | 2=F1
FA0 | 2=L2
)"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    std::vector<int> da0 = fixture.rows_of(emc::DA0);
    std::vector<int> da1 = fixture.rows_of(emc::DA1);
    emc::FieldValue value;

    EXPECT_EQ(table.get_EMC_field(emc::DA1, kFirst, 2, value), da1[0]);
    EXPECT_EQ(value.view(), "X1");
    EXPECT_EQ(table.get_EMC_field(emc::DA1, kNext, 2, value), da1[1]);
    EXPECT_EQ(value.view(), "X2");
    EXPECT_EQ(table.cursor(emc::DA0), da0[1]);  // the occurrence moved the DA0 cursor
    EXPECT_EQ(table.get_EMC_field(emc::DA1, kCurrent, 2, value), da1[1]);
    EXPECT_EQ(table.cursor(emc::DA0), da0[1]);

    // The third DA0 has no DA1: nothing, although other DA0 records have one.
    EXPECT_EQ(table.get_EMC_field(emc::DA1, kNext, 2, value), 0);
    EXPECT_EQ(value.view(), "");
    EXPECT_EQ(table.cursor(emc::DA0), da0[2]);
    // Past the last DA0.
    EXPECT_EQ(table.get_EMC_field(emc::DA1, kNext, 2, value), 0);
    EXPECT_EQ(table.cursor(emc::DA0), 0);

    // The same through the FA0 cursor.
    EXPECT_EQ(fixture.read(emc::FB0, kFirst, 2), "F1");
    EXPECT_EQ(fixture.read(emc::FB0, kNext, 2), "");
    EXPECT_EQ(table.cursor(emc::FA0), fixture.rows_of(emc::FA0)[1]);
    // Reading the parent itself does not disturb anything else.
    EXPECT_EQ(fixture.read(emc::FA0, kCurrent, 2), "L2");
}

TEST(FieldAccess, MultiChildTypesUseTheirOwnCursor) {
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
DA0 | 2=P1
DAM | 6=ID1
DA0 | 2=P2
DAM | 6=ID2
)"));
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::DAM, kFirst, 6), "ID1");
    EXPECT_EQ(fixture.read(emc::DAM, kNext, 6), "ID2");
    emc::FieldValue value;
    EXPECT_EQ(fixture.table().get_EMC_field(emc::DAM, kNext, 6, value), 0);
    EXPECT_EQ(value.view(), "");
    EXPECT_EQ(fixture.table().cursor(emc::DA0), fixture.rows_of(emc::DA0)[0]);  // DA0 untouched
}

TEST(FieldAccess, ValuesLoseTrailingSpacesOnly) {
    struct Case {
        const char* piece;  // CA0 field 4, 10 columns wide
        const char* value;
    };
    const Case cases[] = {
        {"4=ABC", "ABC"},
        {"4=\"   ABC\"", "   ABC"},
        {"4=\"AB  C\"", "AB  C"},
        {"4=\"ABC.\"", "ABC."},
        {"4=\"ABC\t\"", "ABC"},  // a tab is read as a blank, so it goes with the trailing blanks
        {"4=\"          \"", ""},
        {"4=ABCDEFGHIJ", "ABCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        ClaimFixture fixture(trans_dat(std::string("AA0\nBA0\nCA0 | 2=CTL | ") + c.piece + " | 3=12345\n"));
        ASSERT_TRUE(fixture.load_next());
        EXPECT_EQ(fixture.read(emc::CA0, kFirst, 4), c.value);
        EXPECT_EQ(fixture.read(emc::CA0, kFirst, 3), "12345");  // the next field is not run into
    }
}

TEST(FieldAccess, AbsentRecordsAndFieldsReadAsEmpty) {
    ClaimFixture fixture(trans_dat("AA0\nBA0\nRAW CA0SHORT\n"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    emc::FieldValue value;
    int ca0 = table.first_row(emc::CA0);
    // A field partly beyond the end of its record is cut there; one wholly beyond is empty.
    EXPECT_EQ(table.get_EMC_field(emc::CA0, kFirst, 2, value), ca0);
    EXPECT_EQ(value.view(), "SHORT");
    EXPECT_EQ(table.get_EMC_field(emc::CA0, kFirst, 4, value), ca0);
    EXPECT_EQ(value.view(), "");
    // A field the specification does not give.
    EXPECT_EQ(table.get_EMC_field(emc::CA0, kFirst, 77, value), ca0);
    EXPECT_EQ(value.view(), "");
    // A type without records, and indexes outside the table.
    EXPECT_EQ(table.get_EMC_field(emc::EA0, kFirst, 24, value), 0);
    EXPECT_EQ(value.view(), "");
    EXPECT_EQ(table.get_EMC_field(emc::kRecordTypeCount, kFirst, 1, value), 0);
    EXPECT_EQ(table.get_EMC_field(-1, kFirst, 1, value), 0);
    EXPECT_EQ(table.get_EMC_field(emc::CA0, emc::kRowCount, 2, value), 0);
    EXPECT_EQ(value.view(), "");
}

TEST(FieldAccess, SpecsReachingPastTheRowAreCutToIt) {
    emc::RecordSpec spec = claim_test::test_spec();
    spec.set(emc::CA0, 90, {990, 50, 'X'});  // runs past the 998 columns of a row
    spec.set(emc::CA0, 91, {998, 5, 'X'});   // starts just past the row
    spec.set(emc::CA0, 92, {999, 999, 'X'});
    spec.set(emc::CA0, 93, {0, 999, 'X'});   // the whole row and more
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0 | 2=CTL | @990=WXYZ\n"), spec);
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 90), "WXYZ");
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 91), "");
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 92), "");
    std::string whole = fixture.read(emc::CA0, kFirst, 93);
    EXPECT_EQ(whole.size(), 994u);
    EXPECT_EQ(whole.substr(0, 6), "CA0CTL");
    EXPECT_EQ(whole.substr(990), "WXYZ");

    // Nothing was read from column 999, so consuming blanks nothing.
    std::string before(fixture.table().row_text(fixture.table().first_row(emc::CA0)));
    fixture.read(emc::CA0, kFirst, 92);
    fixture.table().consume_last_field();
    EXPECT_EQ(fixture.table().row_text(fixture.table().first_row(emc::CA0)), before);
}

// Three service lines whose FB0 field 70 is blank, blank and "X".
constexpr const char* kThreeLines = R"(AA0
BA0
CA0
FA0 | 2=L1
FB0 | 70=" "
FA0 | 2=L2
FB0 | 70="  Y"
FA0 | 2=L3
FB0 | 70=X
)";

TEST(FirstNonblankField, FindsTheFirstRecordWhoseFieldStartsNonBlank) {
    ClaimFixture fixture(trans_dat(kThreeLines));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    std::vector<int> fb0 = fixture.rows_of(emc::FB0);
    std::vector<int> fa0 = fixture.rows_of(emc::FA0);
    emc::FieldValue value;
    EXPECT_EQ(table.first_nonblank_field(emc::FB0, kFirst, 70, value), fb0[2]);
    EXPECT_EQ(value.view(), "X");
    EXPECT_EQ(table.cursor(emc::FA0), fa0[2]);  // the line cursor moves to the record's line
    // From the current cursor on (other codes are not applied): the same record again.
    EXPECT_EQ(table.first_nonblank_field(emc::FB0, kNext, 70, value), fb0[2]);
}

TEST(FirstNonblankField, NonPrintableFirstCharactersCountAsBlank) {
    // Input bytes outside printable ASCII are read as blanks: a field that starts with one
    // starts with a blank.
    ClaimFixture fixture(
        trans_dat("AA0\nBA0\nCA0\nFA0\nFB0 | 70=\"\xC9Z\"\nFA0\nFB0 | 70=\x7FZ\nFA0\nFB0 | 70=Z\n"));
    ASSERT_TRUE(fixture.load_next());
    emc::FieldValue value;
    EXPECT_EQ(fixture.table().first_nonblank_field(emc::FB0, kFirst, 70, value), fixture.rows_of(emc::FB0)[2]);
    EXPECT_EQ(value.view(), "Z");
}

TEST(FirstNonblankField, MovesTheDa0CursorForDa0Children) {
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0\nDA0 | 2=P1\nDAM\nDA0 | 2=P2\nDAM | 6=ID2\n"));
    ASSERT_TRUE(fixture.load_next());
    emc::FieldValue value;
    EXPECT_EQ(fixture.table().first_nonblank_field(emc::DAM, kFirst, 6, value), fixture.rows_of(emc::DAM)[1]);
    EXPECT_EQ(value.view(), "ID2");
    EXPECT_EQ(fixture.table().cursor(emc::DA0), fixture.rows_of(emc::DA0)[1]);
}

TEST(FirstNonblankField, NothingFoundLeavesNothingToConsume) {
    ClaimFixture fixture(trans_dat("AA0 | 48=CONS | 50=005010\nBA0\nCA0\nFA0\nFB0\nFA0\nFB0\n"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 48), "CONS");
    emc::FieldValue value;
    EXPECT_EQ(table.first_nonblank_field(emc::FB0, kFirst, 70, value), 0);
    EXPECT_EQ(value.view(), "");
    EXPECT_EQ(table.cursor(emc::FB0), 0);
    table.consume_last_field();
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 48), "CONS");  // the earlier read is not consumed
    // A type without records.
    EXPECT_EQ(table.first_nonblank_field(emc::JAN, kFirst, 7, value), 0);
}

TEST(ConsumeLastField, BlanksOnlyTheFieldJustRead) {
    ClaimFixture fixture(trans_dat("AA0 | 2=ACME | 48=CONS | 50=005010\nBA0\nCA0\n"));
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 48), "CONS");
    fixture.table().consume_last_field();
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 48), "");
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 50), "005010");
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 2), "ACME");
    // Consuming with nothing read yet in a fresh table does nothing.
    ClaimFixture fresh(trans_dat("AA0 | 48=CONS\nBA0\nCA0\n"));
    fresh.table().consume_last_field();
    ASSERT_TRUE(fresh.load_next());
    fresh.table().consume_last_field();
    EXPECT_EQ(fresh.read(emc::AA0, kFirst, 48), "CONS");
}

TEST(ConsumeLastField, AFieldOfAClearedRowIsNotConsumedInTheNextClaim) {
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0 | 2=CLAIM1\nCA0 | 2=CLAIM2\n"));
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM1");
    ASSERT_TRUE(fixture.load_next());  // CLAIM2 takes the same row
    fixture.table().consume_last_field();
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM2");
}

TEST(ValueBlanking, TheRepetitionSeparatorReadsAsASpaceWhileSet) {
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0 | 2=A^B^ | 4=^^C\n"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    table.set_value_blanked_char('^');
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "A B");  // and trailing ones are trimmed
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 4), "  C");
    emc::FieldValue value;
    EXPECT_EQ(table.first_nonblank_field(emc::CA0, kFirst, 2, value), table.first_row(emc::CA0));
    EXPECT_EQ(value.view(), "A B");
    table.set_value_blanked_char('\0');
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "A^B^");  // the stored record is unchanged
}

}  // namespace
