// The tables and small rules of the service lines: which slots hold a line, the service
// date range, the adjudication rows of a line record and the adjustments of one row.
#include <gtest/gtest.h>

#include <string>

#include "institutional/claim_code_list.h"
#include "institutional/line_adjudication_table.h"
#include "institutional/line_records.h"
#include "institutional/service_line.h"
#include "loaded_claim.h"

namespace institutional_test {
namespace {

using institutional::line_record_kinds;

TEST(LineSlots, RevenueCodeWithNonZeroIntegerValue) {
    struct Case {
        const char* revenue_code;
        bool holds_line;
    };
    const Case cases[] = {{"0450", true},  {"0001", true}, {"0000", false}, {"", false},     {"    ", false},
                          {"ABCD", false}, {" 12", true},  {"12AB", true},  {"A120", false}, {"-010", true}};
    for (const Case& c : cases)
        EXPECT_EQ(institutional::slot_holds_line(c.revenue_code), c.holds_line) << c.revenue_code;
}

TEST(ServiceDateRange, SingleDateOrRange) {
    struct Case {
        const char* from;
        const char* through;
        const char* format;
        const char* value;
    };
    const Case cases[] = {
        {"20260105", "20260110", "RD8", "20260105-20260110"},
        {"20260105", "00000000", "D8", "20260105"},
        {"20260105", "", "D8", "20260105"},
        {"20260105", "20260105", "D8", "20260105"},
        {"00000000", "20260110", "D8", ""},
        {"", "20260110", "D8", ""},
        {" 20260105", "20260110 ", "RD8", "20260105-20260110"},
        // A short from-date stays short (and too short to be written): its through-date is
        // not read from the wrong place.
        {"202601", "20260110", "RD8", "202601-20260110"},
    };
    for (const Case& c : cases) {
        institutional::ServiceDateRange range = institutional::service_date_range(c.from, c.through);
        EXPECT_EQ(range.format, c.format) << c.from << " " << c.through;
        EXPECT_EQ(range.value.view(), c.value) << c.from << " " << c.through;
    }
}

TEST(LineAdjudicationTable, RowsOfTheLineRecordOnly) {
    std::string records =
        "50 | 4=0450\n"
        "58 | 5=1 | 6=PAYA | 14=00000001000\n"
        "50 | 4=0300\n"
        "58 | 5=1 | 6=PAYB | 7=0300 | 8=99213 | 9=HC | 10=AA | 11=BB | 12=CC | 13=DD | 14=00000012345 | "
        "15=0000001500 | 16=2 | 17=20260120 | 18=OFFICE VISIT | 19=00000000250\n"
        "58 | 5=2 | 6=PAYC\n";
    LoadedClaim loaded(records);
    ASSERT_TRUE(loaded.loaded());
    segments::LineAdjudicationRows rows;
    institutional::build_line_adjudications(loaded.claim(), loaded.item(50, 1), line_record_kinds()[0], rows);
    ASSERT_EQ(rows.filled(), 2);
    const segments::LineAdjudication& row = rows.row(0);
    EXPECT_EQ(row.key.view(), "1");
    EXPECT_EQ(row.payer_identifier.view(), "PAYB");
    EXPECT_EQ(row.revenue_code.view(), "0300");
    EXPECT_EQ(row.procedure_code.view(), "99213");
    EXPECT_EQ(row.qualifier.view(), "HC");
    EXPECT_EQ(row.modifiers[3].view(), "DD");
    EXPECT_EQ(row.paid_amount.view(), "123.45");
    EXPECT_EQ(row.paid_units.view(), "1.5");
    EXPECT_EQ(row.bundled_line.view(), "2");
    EXPECT_EQ(row.adjudication_date.view(), "20260120");
    EXPECT_EQ(row.description.view(), "OFFICE VISIT");
    EXPECT_EQ(row.remaining_liability.view(), "2.5");
    EXPECT_EQ(rows.row(1).payer_identifier.view(), "PAYC");

    // Rebuilding for the first record clears what the second left.
    institutional::build_line_adjudications(loaded.claim(), loaded.item(50, 0), line_record_kinds()[0], rows);
    ASSERT_EQ(rows.filled(), 1);
    EXPECT_EQ(rows.row(0).payer_identifier.view(), "PAYA");
    EXPECT_TRUE(rows.row(0).procedure_code.empty());
}

TEST(LineAdjudicationTable, AtMostTwentySixRows) {
    std::string records = "60 | 4=0450\n";
    for (int n = 1; n <= 27; ++n) records += "68 | 5=" + std::to_string(n) + " | 6=PAY" + std::to_string(n) + "\n";
    LoadedClaim loaded(records);
    ASSERT_TRUE(loaded.loaded());
    segments::LineAdjudicationRows rows;
    institutional::build_line_adjudications(loaded.claim(), loaded.item(60, 0), line_record_kinds()[1], rows);
    ASSERT_EQ(rows.filled(), 26);
    EXPECT_EQ(rows.row(25).payer_identifier.view(), "PAY26");
}

// Every adjustment child of the line record with the row's key, in record order: keys are
// compared for equality, not scanned in sort order, so "10" after "9" is found, and a
// larger key under an earlier line record does not end the search.
TEST(LineAdjustmentTable, EveryRecordWithTheKeyOfTheLineRecord) {
    std::string records =
        "50 | 4=0450\n"
        "59 | 5=2 | 7=OA | 8=1 | 9=00000000100\n"
        "50 | 4=0300\n"
        "59 | 5=9 | 7=CO | 8=45 | 9=00000001000 | 11=PR | 12=2 | 13=00000000500 | 14=0000001000\n"
        "59 | 5=10 | 7=CO | 8=97 | 9=00000000200\n"
        "59 | 5=1 | 7=PI | 8=3 | 9=00000000300\n"
        "59 | 5=9 | 7=OA | 8=23 | 9=00000000050 | 15=CO | 16=A1 | 17=00000000100\n";
    LoadedClaim loaded(records);
    ASSERT_TRUE(loaded.loaded());
    const institutional::LineRecordKind& kind = line_record_kinds()[0];
    int second_line = loaded.item(50, 1);
    segments::AdjustmentRows rows;
    auto reasons = [&](std::string_view key) {
        institutional::build_line_adjustments(loaded.claim(), second_line, kind, key, rows);
        std::string text;
        for (int i = 0; i < rows.filled(); ++i) {
            const auto& row = rows.row(i);
            text += std::string(row.group_code.view()) + "/" + std::string(row.reason_code.view()) + "/" +
                    std::string(row.amount.view()) + "/" + std::string(row.quantity.view()) + " ";
        }
        return text;
    };
    // The third group of the second key 9 record is not read: the group before it is blank.
    EXPECT_EQ(reasons("9"), "CO/45/10/ PR/2/5/1 OA/23/.5/ ");
    EXPECT_EQ(reasons("10"), "CO/97/2/ ");
    EXPECT_EQ(reasons("1"), "PI/3/3/ ");
    EXPECT_EQ(reasons("2"), "") << "the first line record's adjustments are not the second's";
    institutional::build_line_adjustments(loaded.claim(), loaded.item(50, 0), kind, "2", rows);
    EXPECT_EQ(rows.filled(), 1);
}

}  // namespace
}  // namespace institutional_test
