// Loops 2320/2330 end to end: every other payer of a claim (DA0 role "I") with its
// adjustments, amounts, remarks, names, addresses and references, under 5010 and 4010;
// each output is compared with its golden file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// The claim's payer first; then an other payer with seven "CO" adjustments (two CAS),
// one of them with a zero quantity, a "PR" adjustment given before them, a zero paid
// amount (AMT D 0), the 5010 amounts, MOA amounts and remarks, a subscriber and payer
// address, its "TJ" identifier written as "EI", three "9F" rows of which two are written
// and no "G1", and a "T4" row; a payer marked "S" (no loop); a second other payer without
// address, amounts or adjustments; a payer with a blank role that ends the walk, so the
// "I" payer after it is not written.
const char* const kClaim5010 = R"(
CA0 | 3=OP100 | 8=19600101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=9 ELM ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19600101 | 33=PAYA | 35=CI | 36=OWENS | 37=PAT | 40=PAYER A | 44=MA1
DA1 | 7=IL | 8=62701 | 40=1 A RD | 42=CHICAGO
DAM | 6=PRIMARY9F | 7=9F
DA0 | 2=02 | 4=I | 6=C1 | 15=Y | 16=P | 17=01 | 23=F | 24=19620202 | 33=PAYB | 35=MB | 36=OWENS | 37=ANN | 38=Q | 40=PAYER~B | 41=GRPB | 42=PLAN B | 44=MB2
DA1 | 7=WI | 8=537010000 | 40=PO BOX 5 | 41=DEPT 7 | 42=MADISON
DA2 | 7=IL | 8=62704 | 20=USA | 21=9 ELM ST | 23=SPRINGFIELD
DAM | 6=TAXB | 7=TJ
DAM | 6=B9F1 | 7=9F
DAM | 6=B9F2 | 7=9F
DAM | 6=B9F3 | 7=9F
DAM | 6=BG1 | 7=G1
DAM | 6=BT4 | 7=T4
DAM | 6=BSY | 7=SY
DC0 | 4=MA01 | 5=MA02 | 9=20260120
DC1 | 5=PR | 6=1 | 7=00000001000 | 9=CO | 10=45 | 11=00000000100 | 12=0000000000 | 13=CO | 14=A1 | 15=00000000200 | 16=0000001000
DC1 | 5=CO | 6=A2 | 7=00000000300 | 9=CO | 10=A3 | 11=00000000400 | 13=CO | 14=A4 | 15=00000000500 | 17=CO | 18=A5 | 19=00000000600 | 21=CO | 22=A6 | 23=00000000700
DC2 | 5=D | 6=00000000000 | 7=EAF | 8=00000001000 | 9=A8 | 10=00000002000 | 11=M01 | 12=00000000000 | 13=M08 | 14=00000000500 | 15=M09 | 16=00000000600
DA0 | 2=03 | 4=S | 15=Y | 17=18 | 33=PAYS | 36=OWENS | 40=PAYER S
DA0 | 2=C | 4=I | 15=N | 17=20 | 33=PAYC | 36=OWENS TRUST | 40=PAYER C | 41=GRPC | 43=GROUP C NAME
DA0 | 2=04 | 15=Y | 17=18 | 33=PAYX | 36=OWENS | 40=PAYER X
DA0 | 2=05 | 4=I | 15=Y | 17=18 | 33=PAYY | 36=OWENS | 40=PAYER Y
EA0 | 13=Y | 37=Y | 65=J029
FA0 | 5=20260105 | 7=11 | 9=99213 | 84=0000100 | 87=00000010000 | 88=1
XA0 | 24=00000010000
)";

// Under 4010: DMG 2320 with the birth date, the 4010 amounts, an "EI" row written as
// "TJ", the 4010 other subscriber references "SY", "23", "IG", no payer address, and the
// patient's identifier at that payer in NM1 2330C; a second other payer whose blank
// release code gives OI06 "N" and without identifier 34 gets no 2330C.
const char* const kClaim4010 = R"(
CA0 | 3=OP200 | 8=19700303 | 9=F | 14=IL | 15=62704 | 31=1 | 69=3 C ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19700303 | 33=PAYA | 35=MB | 36=BROWN | 37=LIZ | 40=PAYER A | 44=M3
DA1 | 7=IL | 8=62701 | 40=2 PAYER RD | 42=CHICAGO
DA0 | 2=2 | 4=I | 6=MB | 15=Y | 16=S | 17=05 | 23=M | 24=19680808 | 33=PAYB | 34=PATB | 35=MB | 36=BROWN | 37=SAM | 40=PAYER B | 41=GRP4 | 43=GROUP 4 | 44=MB4
DA1 | 7=WI | 8=53701 | 40=PO BOX 5 | 42=MADISON
DAM | 6=EIB | 7=EI
DAM | 6=SYB | 7=SY
DAM | 6=B23 | 7=23
DAM | 6=BIG | 7=IG
DAM | 6=BG1 | 7=G1
DC0 | 9=20260115
DC1 | 5=OA | 6=23 | 7=00000002500
DC2 | 5=D | 6=00000005000 | 7=AAE | 8=00000007500 | 9=T2 | 10=00000000100 | 11=EAF | 12=00000000200 | 13=M02 | 14=00000000300
DA0 | 2=3 | 4=I | 17=18 | 23=F | 33=PAYC | 36=BROWN | 40=PAYER C
EA0 | 37=Y | 65=4019
FA0 | 5=20260201 | 7=11 | 9=99212 | 84=0000100 | 87=00000004000 | 88=1
XA0 | 24=00000004000
)";

TEST(OtherPayers, OtherPayersUnder5010MatchGolden) {
    std::string lines = convert_and_compare_golden(file_and_batch_header("005010") + kClaim5010, "other_payers_5010");
    EXPECT_EQ(segments_with_id(lines, "SBR").size(), 3u) << "the claim's payer and two other payers";
}

TEST(OtherPayers, OtherPayersUnder4010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("004010") + kClaim4010, "other_payers_4010");
}

}  // namespace
}  // namespace profconv_test
