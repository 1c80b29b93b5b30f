// Loops 2410 and 2430 end to end: the drug identification of a professional line and the
// adjudication of each line by earlier payers with their adjustments, under 5010 (base
// and with an addenda code) and 4010; each output is compared with its golden file and
// checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// Line 1: a drug without qualifier ("N4"), a quantity with unit "ML", a prescription
// number; two payers in record order, the first with a "PR" adjustment given before seven
// "CO" ones (CO first, two CAS), a zero quantity and a zero amount, the second with its
// own single adjustment and "ZZ" as qualifier, four modifiers and a description.
// Line 2: a drug with qualifier "EN" (only under an addenda), zero price and quantity
// (no CTP), no prescription number; one payer without adjustments, an empty qualifier,
// one modifier (no description), exactly six "OA" adjustments (one CAS).
// Line 3: no drug, no payer.
const char* const kClaim = R"(
CA0 | 3=LA100 | 8=19600101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=9 ELM ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19600101 | 33=PAYA | 35=CI | 36=OWENS | 37=PAT | 40=PAYER A | 44=MA1
EA0 | 13=Y | 37=Y | 65=J029
FA0 | 5=20260105 | 7=11 | 9=J3420 | 84=0000100 | 87=00000010000 | 88=1
FB0 | 38=000012500 | 39=0000002500 | 40=ML | 41=RX12345 | 76=00002143380
FC1 | 5=01 | 6=PAYB | 7=J3420 | 8=HC | 13=00000006000 | 14=0000001000 | 16=20260120 | 18=00000001000
FC1 | 5=02 | 6=PAYC | 7=J3420 | 8=ZZ | 9=AA | 10=BB | 11=CC | 12=DD | 13=00000000000 | 14=0000001000 | 15=1 | 16=20260125 | 17=VITAMIN B12 | 18=00000000000
FC2 | 5=01 | 7=PR | 8=1 | 9=00000001000 | 11=CO | 12=45 | 13=00000000100 | 14=0000000000 | 15=CO | 16=A1 | 17=00000000000 | 18=0000001000
FC2 | 5=02 | 7=OA | 8=23 | 9=00000001000
FC2 | 5=01 | 7=CO | 8=A2 | 9=00000000300 | 11=CO | 12=A3 | 13=00000000400 | 15=CO | 16=A4 | 17=00000000500 | 19=CO | 20=A5 | 21=00000000600 | 23=CO | 24=A6 | 25=00000000700
FA0 | 5=20260105 | 7=11 | 9=J1885 | 84=0000100 | 87=00000002000 | 88=1
FB0 | 38=000000000 | 39=0000000000 | 76=12345678901 | 77=EN
FC1 | 5=01 | 6=PAYB | 7=J1885 | 9=59 | 13=00000001500 | 14=0000001000 | 16=20260120
FC2 | 5=01 | 7=OA | 8=B1 | 9=00000000100 | 11=OA | 12=B2 | 13=00000000100 | 15=OA | 16=B3 | 17=00000000100 | 19=OA | 20=B4 | 21=00000000100 | 23=OA | 24=B5 | 25=00000000100 | 27=OA | 28=B6 | 29=00000000100
FA0 | 5=20260105 | 7=11 | 9=99213 | 84=0000100 | 87=00000005000 | 88=1
XA0 | 24=00000017000
)";

TEST(LineAdjudication, DrugsAndAdjudicationUnder5010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("005010") + kClaim, "line_adjudication_5010");
}

TEST(LineAdjudication, DrugsAndAdjudicationUnder5010AddendaMatchGolden) {
    std::string lines =
        convert_and_compare_golden(file_and_batch_header("005010A1") + kClaim, "line_adjudication_5010_a1");
    EXPECT_EQ(segments_with_id(lines, "LIN"), (std::vector<std::string>{"LIN**N4*00002143380", "LIN**EN*12345678901"}));
}

TEST(LineAdjudication, DrugsAndAdjudicationUnder4010MatchGolden) {
    std::string lines = convert_and_compare_golden(file_and_batch_header("004010") + kClaim, "line_adjudication_4010");
    EXPECT_TRUE(segments_with_id(lines, "AMT").empty()) << "no remaining patient liability under 4010";
}

}  // namespace
}  // namespace profconv_test
