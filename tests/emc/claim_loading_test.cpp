// Tests of loading claims into the claim table: claim and batch boundaries, kept header
// rows, parent links, the billing-provider comparison, delimiter blanking, line ends and
// the fatal input conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emc/claim_table.h"
#include "emc/fatal_error.h"
#include "tests/emc/claim_fixture.h"

namespace {

using claim_test::ClaimFixture;
using claim_test::trans_dat;
using emc::ClaimTable;

constexpr int kFirst = ClaimTable::kFirst;

TEST(ClaimLoading, HeadersWithoutAClaimGiveNoClaim) {
    ClaimFixture fixture(trans_dat("AA0 | 2=ACME\nBA0 | 2=PROV-A\nBA1 | 2=ADDR-A\n"));
    EXPECT_FALSE(fixture.load_next());
    ClaimFixture empty("");
    EXPECT_FALSE(empty.load_next());
}

TEST(ClaimLoading, TwoClaimsOfOneBatchKeepTheHeaderRowsAndTheirTrailers) {
    ClaimFixture fixture(trans_dat(R"(AA0 | 2=ACME
BA0 | 2=PROV-A
BA1 | 2=ADDR-A
CA0 | 2=CLAIM1
DA0 | 2=PAYER1
DA0 | 2=PAYER1B
XA0
CA0 | 2=CLAIM2
DA0 | 2=PAYER2
XA0
YA0
ZA0
)"));
    ClaimTable& table = fixture.table();
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM1");
    EXPECT_EQ(table.count(emc::DA0), 2);
    EXPECT_EQ(table.count(emc::XA0), 1);  // the claim trailer belongs to the claim it follows
    EXPECT_EQ(table.count(emc::YA0), 0);
    int first_claim_row = table.first_row(emc::CA0);

    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM2");
    EXPECT_EQ(table.count(emc::CA0), 1);
    EXPECT_EQ(table.first_row(emc::CA0), first_claim_row);  // stored again from the claim mark
    EXPECT_EQ(fixture.rows_of(emc::DA0), std::vector<int>{first_claim_row + 1});
    EXPECT_EQ(fixture.read(emc::DA0, kFirst, 2), "PAYER2");
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 2), "ACME");
    EXPECT_EQ(fixture.read(emc::BA0, kFirst, 2), "PROV-A");
    EXPECT_EQ(fixture.read(emc::BA1, kFirst, 2), "ADDR-A");
    // Batch and file trailers follow the last claim and are loaded with it.
    EXPECT_EQ(table.count(emc::XA0), 1);
    EXPECT_EQ(table.count(emc::YA0), 1);
    EXPECT_EQ(table.count(emc::ZA0), 1);

    EXPECT_FALSE(fixture.load_next());
}

TEST(ClaimLoading, ASecondBatchReplacesTheFirstBatchRows) {
    ClaimFixture fixture(trans_dat(R"(AA0 | 2=ACME
BA0 | 2=PROV-A
BA1 | 2=ADDR-A
BA2 | 2=EXTRA-A
CA0 | 2=CLAIM1
YA0
BA0 | 2=PROV-B
BA1 | 2=ADDR-B
CA0 | 2=CLAIM2
)"));
    ClaimTable& table = fixture.table();
    ASSERT_TRUE(fixture.load_next());
    int batch_row = table.first_row(emc::BA0);
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(table.first_row(emc::BA0), batch_row);
    EXPECT_EQ(fixture.read(emc::BA0, kFirst, 2), "PROV-B");
    EXPECT_EQ(fixture.read(emc::BA1, kFirst, 2), "ADDR-B");
    EXPECT_EQ(table.count(emc::BA2), 0);  // the first batch's BA2 is gone
    EXPECT_EQ(fixture.read(emc::BA2, kFirst, 2), "");
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM2");
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 2), "ACME");
}

// The second batch's header against the first: only the billing provider columns count.
struct ProviderChangeCase {
    const char* name;
    const char* second_ba0;
    const char* second_ba1;
    bool changed;
};

class BillingProviderChanged : public ::testing::TestWithParam<ProviderChangeCase> {};

TEST_P(BillingProviderChanged, ComparesTheBillingProviderColumnsOnly) {
    const ProviderChangeCase& c = GetParam();
    std::string fixture_text = std::string(R"(AA0 | 2=ACME
BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=A
BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A
CA0 | 2=CLAIM1
XA0
YA0
)") + c.second_ba0 + "\n" + c.second_ba1 + R"(
CA0 | 2=CLAIM2
XA0
CA0 | 2=CLAIM3
XA0
)";
    ClaimFixture fixture(trans_dat(fixture_text));
    ASSERT_TRUE(fixture.load_next());  // the first batch opens its loop whatever the flag says
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM2");
    EXPECT_EQ(fixture.table().billing_provider_changed(), c.changed);
    // A later claim of the same batch never asks for a new billing provider loop.
    ASSERT_TRUE(fixture.load_next());
    EXPECT_FALSE(fixture.table().billing_provider_changed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BillingProviderChanged,
    ::testing::Values(
        ProviderChangeCase{"Same", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A", false},
        ProviderChangeCase{"BatchDataOutsideBa0Columns", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH02 | @597=A | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A", false},
        ProviderChangeCase{"Ba0Column599", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=B",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A", false},
        ProviderChangeCase{"DataOutsideBa1Columns", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-2 | @508=A | @509=B", false},
        ProviderChangeCase{"Ba0Column4", "BA0 | 2=QROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A", true},
        ProviderChangeCase{"Ba0Column50", "BA0 | 2=PROV-A | 3=TAXXA | 4=BATCH01 | @597=A | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A", true},
        ProviderChangeCase{"Ba0Column598", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=B | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=A | @509=A", true},
        ProviderChangeCase{"Ba1Column35", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=A",
                           "BA1 | 2=BDDR-A | 3=NOTE-1 | @508=A | @509=A", true},
        ProviderChangeCase{"Ba1Column509", "BA0 | 2=PROV-A | 3=TAX-A | 4=BATCH01 | @597=A | @598=A",
                           "BA1 | 2=ADDR-A | 3=NOTE-1 | @508=B | @509=A", true}),
    [](const ::testing::TestParamInfo<ProviderChangeCase>& info) { return std::string(info.param.name); });

TEST(ClaimLoading, BlanksDelimitersInInputButKeepsTheRepetitionSeparator) {
    ClaimFixture fixture(trans_dat("AA0\nBA0\nCA0 | 2=A*B~C>D^E | 4=\"*~>\"\n"));
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "A B C D^E");
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 4), "");  // all blanks: nothing left
    EXPECT_EQ(fixture.table().row_text(fixture.table().first_row(emc::CA0)).substr(0, 13), "CA0A B C D^E ");
}

TEST(ClaimLoading, ChildRecordsPointToTheLastDa0OrFa0BeforeThem) {
    ClaimFixture fixture(trans_dat(R"(AA0
BA0
CA0
DA0 | 2=P1
DA1 | 2=X1
DAM | 2=M1
DA0 | 2=P2
DA1 | 2=X2
DAM | 2=M2
EA0
FA0 | 2=L1
FB0 | 2=F1
FA0 | 2=L2
FB0 | 2=F2
JAN | 7=J2
)"));
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    std::vector<int> da0 = fixture.rows_of(emc::DA0);
    std::vector<int> da1 = fixture.rows_of(emc::DA1);
    std::vector<int> dam = fixture.rows_of(emc::DAM);
    std::vector<int> fa0 = fixture.rows_of(emc::FA0);
    std::vector<int> fb0 = fixture.rows_of(emc::FB0);
    ASSERT_EQ(da0.size(), 2u);
    ASSERT_EQ(da1.size(), 2u);
    ASSERT_EQ(fb0.size(), 2u);
    EXPECT_EQ(table.parent_row(da1[0]), da0[0]);
    EXPECT_EQ(table.parent_row(da1[1]), da0[1]);
    EXPECT_EQ(table.parent_row(dam[1]), da0[1]);
    EXPECT_EQ(table.parent_row(fb0[0]), fa0[0]);
    EXPECT_EQ(table.parent_row(fb0[1]), fa0[1]);
    EXPECT_EQ(table.parent_row(table.first_row(emc::JAN)), fa0[1]);
    // Records that are nobody's children have no parent.
    for (int type : {emc::CA0, emc::DA0, emc::EA0, emc::FA0}) EXPECT_EQ(table.parent_row(table.first_row(type)), 0);
    // The per-parent index agrees with the links.
    EXPECT_EQ(table.first_child(da0[1], emc::DA1), da1[1]);
    EXPECT_EQ(table.first_child(da0[0], emc::DAM), dam[0]);
    EXPECT_EQ(table.first_child(fa0[0], emc::JAN), 0);
    // Cursors start on the first record of each type.
    EXPECT_EQ(table.cursor(emc::DA0), da0[0]);
    EXPECT_EQ(table.cursor(emc::FB0), fb0[0]);
}

// Children that come before their claim's own DA0 or FA0 would be billed under another
// payer or line (or the previous claim's): they end the run, naming the record and line.
TEST(ClaimLoading, ChildrenBeforeTheirClaimsParentAreOutOfSequence) {
    struct Case {
        const char* second_claim;
        const char* message;
    };
    const Case cases[] = {
        {"CA0 | 2=CLAIM2\nDA1 | 2=ORPHAN\nDA0 | 2=P2\n",
         "\n\n EMC Record Out of Sequence: DA1 on Input Line 7\n Program Terminated"},
        {"CA0 | 2=CLAIM2\nDA0 | 2=P2\nFB0 | 2=ORPHANFB\nFA0 | 2=L2\n",
         "\n\n EMC Record Out of Sequence: FB0 on Input Line 8\n Program Terminated"},
    };
    for (const Case& c : cases) {
        ClaimFixture fixture(
            trans_dat(std::string("AA0\nBA0\nCA0 | 2=CLAIM1\nDA0 | 2=P1\nFA0 | 2=L1\n") + c.second_claim));
        ASSERT_TRUE(fixture.load_next());
        EXPECT_FATAL(fixture.load_next(), 12, c.message);
    }
}

TEST(ClaimLoading, ALaterFileHeaderWithMoreHeaderRecordsKeepsThem) {
    ClaimFixture fixture(trans_dat(R"(AA0 | 2=FILE1
BA0 | 2=PROV-A
CA0 | 2=CLAIM1
YA0
ZA0
AA0 | 2=FILE2
AA1 | 2=FILE2MORE
BA0 | 2=PROV-B
BA1 | 2=ADDR-B
CA0 | 2=CLAIM2
DA0 | 2=P2
ZA0
AA0 | 2=FILE3
BA0 | 2=PROV-C
CA0 | 2=CLAIM3
)"));
    ASSERT_TRUE(fixture.load_next());
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 2), "FILE2");
    EXPECT_EQ(fixture.read(emc::AA1, kFirst, 2), "FILE2MORE");
    EXPECT_EQ(fixture.read(emc::BA0, kFirst, 2), "PROV-B");
    EXPECT_EQ(fixture.read(emc::BA1, kFirst, 2), "ADDR-B");
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM2");
    EXPECT_EQ(fixture.read(emc::DA0, kFirst, 2), "P2");
    EXPECT_LT(fixture.table().first_row(emc::AA1), fixture.table().first_row(emc::BA0));

    // A third file without AA1: the second file's AA1 does not linger.
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.read(emc::AA0, kFirst, 2), "FILE3");
    EXPECT_EQ(fixture.table().count(emc::AA1), 0);
    EXPECT_EQ(fixture.read(emc::AA1, kFirst, 2), "");
    EXPECT_EQ(fixture.read(emc::BA0, kFirst, 2), "PROV-C");
    EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CLAIM3");
    EXPECT_EQ(fixture.table().count(emc::DA0), 0);
}

// Every way a line may end keeps all of its data characters.
TEST(ClaimLoading, LineEndsAreStrippedOnlyWhenPresent) {
    std::string crlf = trans_dat("AA0 | 2=ACME\nBA0 | 2=PROV-A\nCA0 | 2=CTL1234567 | 4=LASTCHARSZ\n");
    auto replace_all = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR LF", crlf},
        {"LF only", replace_all(crlf, "\r\n", "\n")},
        {"last line without line end", crlf.substr(0, crlf.size() - 2)},
        {"LF only, last line without line end", replace_all(crlf, "\r\n", "\n").substr(0, crlf.size() - 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimFixture fixture(c.bytes);
        ASSERT_TRUE(fixture.load_next());
        EXPECT_EQ(fixture.read(emc::AA0, kFirst, 2), "ACME");
        EXPECT_EQ(fixture.read(emc::CA0, kFirst, 2), "CTL1234567");
        EXPECT_EQ(fixture.read(emc::CA0, kFirst, 4), "LASTCHARSZ");
        EXPECT_EQ(fixture.table().row_text(fixture.table().first_row(emc::CA0)).size(), 28u);
        EXPECT_FALSE(fixture.load_next());
    }
}

TEST(ClaimLoading, LineLengthLimit) {
    const std::string head = trans_dat("AA0\nBA0\n");
    std::string overrun = "\n\n Input Record Length Overrun on ID CA0\n Program Terminated";
    struct Case {
        const char* name;
        std::string line;  // the CA0 line with its line end
        bool accepted;
    };
    const Case cases[] = {
        {"996 characters with CR LF", "CA0" + std::string(990, 'x') + "Z\r\n", true},
        {"996 characters with LF", "CA0" + std::string(991, 'x') + "Z\n", true},
        {"997 characters with CR LF", "CA0" + std::string(991, 'x') + "Z\r\n", false},
        {"997 characters with LF", "CA0" + std::string(992, 'x') + "Z\n", false},
        {"997 characters without line end", "CA0" + std::string(993, 'x') + "Z", false},
        {"2000 characters", "CA0" + std::string(1995, 'x') + "\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaimFixture fixture(head + c.line);
        if (c.accepted) {
            ASSERT_TRUE(fixture.load_next());
            std::string_view row = fixture.table().row_text(fixture.table().first_row(emc::CA0));
            EXPECT_EQ(row.size(), c.line.find_first_of("\r\n"));
            EXPECT_EQ(row.back(), 'Z');
        } else {
            EXPECT_FATAL(fixture.load_next(), 18, overrun);
        }
    }
}

TEST(ClaimLoading, BadRecordIdsEndTheRun) {
    ClaimFixture blank(trans_dat("AA0\nBA0\nCA0\nRAW    DATA\n"));
    EXPECT_FATAL(blank.load_next(), 20, "\n\n Blank Record ID on Input File\n Program Terminated");

    ClaimFixture unknown(trans_dat("AA0\nBA0\nCA0\nRAW QQ0DATA\n"));
    EXPECT_FATAL(unknown.load_next(), 12, "\n\n Unsupported EMC Record Type: QQ0\n Program Terminated");

    // A line shorter than a record ID is not in the list either.
    ClaimFixture short_line(trans_dat("AA0\nBA0\nCA0\nRAW DA\n"));
    EXPECT_FATAL(short_line.load_next(), 12, "\n\n Unsupported EMC Record Type: DA\n Program Terminated");
}

// Builds a claim of the given number of rows in all: AA0, BA0, CA0 and DA0 records.
std::string claim_of_rows(int rows) {
    std::string text = "AA0\nBA0\nCA0\n";
    for (int i = 3; i < rows; ++i) text += "DA0 | 2=P" + std::to_string(i) + "\n";
    return trans_dat(text);
}

TEST(ClaimLoading, HoldsAtMost2999Rows) {
    ClaimFixture largest(claim_of_rows(2999));
    ASSERT_TRUE(largest.load_next());
    EXPECT_EQ(largest.table().count(emc::DA0), 2996);
    EXPECT_EQ(largest.read(emc::DA0, ClaimTable::kLast, 2), "P2998");

    ClaimFixture too_large(claim_of_rows(3000));
    EXPECT_FATAL(too_large.load_next(), 16, "\n\n  EMC Claim Table Overflow\n  Program Terminated\n\n");
}

TEST(ClaimLoading, ClaimsLoadedAfterALargeOneStartClean) {
    // A large claim followed by a small one: the rows of the large one must not show through.
    std::string text = "AA0\nBA0\nCA0 | 2=BIG\n";
    for (int i = 0; i < 50; ++i) text += "FA0 | 2=L" + std::to_string(i) + "\nFB0 | 70=X\n";
    text += "CA0 | 2=SMALL\nFA0 | 2=ONLY\n";
    ClaimFixture fixture(trans_dat(text));
    ASSERT_TRUE(fixture.load_next());
    EXPECT_EQ(fixture.table().count(emc::FA0), 50);
    ASSERT_TRUE(fixture.load_next());
    ClaimTable& table = fixture.table();
    EXPECT_EQ(table.count(emc::FA0), 1);
    EXPECT_EQ(table.count(emc::FB0), 0);
    int only_line = table.first_row(emc::FA0);
    EXPECT_EQ(table.next_row_of_type(only_line), 0);
    EXPECT_EQ(table.row_text(only_line + 1), "");
    EXPECT_EQ(table.row_text(only_line + 60), "");
    EXPECT_EQ(fixture.read(emc::FB0, kFirst, 70), "");
}

}  // namespace
