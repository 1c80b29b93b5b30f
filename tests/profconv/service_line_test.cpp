// Loop 2400 end to end: LX, SV1, SV5, PWK, the line dates, QTY, MEA, CN1, the line
// references and amounts, K3, NTE and PS1 over several lines per claim, with the
// comparisons against what loop 2300 wrote, under 5010 and 4010; each output is compared
// with its golden file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// Line 1: a date range, the fallback procedure code with modifiers 25, (none), 59 and a
// description, unit basis "F2" as "UN", pointers 1 2 3, the indicators; a paperwork record
// with a report type only (no segment) and one with a control number; a four-character K3
// (written: any text of its own is enough); two notes of which one is written;
// a "9F" identifier the claim already carries, two more "9F" rows that fill the limit of
// two, so the "G1" row is left out; REF EW and X4 equal to the claim's are not repeated;
// a zero postage amount is dropped.
// Line 2: another place of service, anaesthesia minutes, "ZZ" as "ER", pointers starting
// with two blanks, a zero to-date, durable equipment with a zero purchase price, a zero
// GU0 certification date replaced by the GX0 one, last seen date and REF X4 forced by the
// line's flags, another initial treatment date and mammography number.
// Line 3: a pointer field of one character.
const char* const kClaim5010 = R"(
CA0 | 3=SL100 | 8=19800101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=1 A ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19800101 | 33=PAY1 | 35=CI | 36=SMITH | 37=JOHN | 40=PAYER ONE | 44=M1
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
DAM | 6=PRV9F | 7=9F
EA0 | 13=Y | 37=Y | 48=20251201 | 65=J029
FA0 | 5=20260105 | 6=20260107 | 7=11 | 9=99213 | 10=25 | 12=59 | 20=Y | 31=MAMMO1 | 34=CLIA1 | 41=20260104 | 42=0125 | 80=F2 | 84=0000150 | 87=00000010000 | 88="1 2 3 "
FB0 | 21=0 | 22=Y | 43=20260103 | 48=20251201 | 68=LEFT KNEE | 69=00000005000 | 70=20251115 | 72=00000000150 | 73=00000000000 | 74=0000001500 | 75=PSID1
FB1 | 29=02 | 30=0000010000 | 32=CODEA
JA6 | 5=PWK | 6=OZ
JA6 | 5=PWK | 6=77 | 7=FX | 10=ATT1
JA6 | 5=K3 | 10=ABCD
JA6 | 5=NTE | 9=ADD | 10=FIRST LINE NOTE
JA6 | 5=NTE | 9=ADD | 10=SECOND LINE NOTE
JAN | 7=PRV9F | 8=9F
JAN | 7=L9FA | 8=9F | 9=PAYERX
JAN | 7=L9FB | 8=9F
JAN | 7=LG1 | 8=G1
JAN | 7=REF6R | 8=6R
JAN | 7=F4REF | 8=F4
FA0 | 5=20260106 | 6=00000000 | 7=22 | 19=0045 | 31=MAMMO2 | 34=CLIA1 | 78=J1885 | 79=ZZ | 87=00000002500 | 88="  1 "
FB0 | 44=0030 | 45=000000000 | 46=000012000 | 47=4 | 48=20251201 | 52=Y | 59=Y | 70=20251120
GU0 | 20=00000000
GX0 | 11=20260102
FA0 | 5=20260105 | 7=11 | 10=25 | 11=59 | 78=99214 | 87=00000003000 | 88=1
XA0 | 24=00000015500
)";

// Line 1: "ZZ" and "F2" kept, no description, equipment with zero prices left empty, only
// the first PWK, the 4010 oxygen dates and blood gas measurement, four of five "1S" rows,
// REF EW repeated although the claim wrote it, the flow rate without leading zeros, "VP"
// for want of "OZ", the approved amount's explicit zero.
// Line 2: a zero approved amount writes no AMT.
const char* const kClaim4010 = R"(
CA0 | 3=SL200 | 8=19700303 | 9=F | 14=IL | 15=62704 | 31=1 | 69=3 C ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19700303 | 33=PAY2 | 35=MB | 36=BROWN | 37=LIZ | 40=PAYER TWO | 44=M3
DA1 | 7=IL | 8=62701 | 40=2 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=4019
FA0 | 5=20260201 | 7=11 | 9=99212 | 31=MAMMO9 | 79=ZZ | 80=F2 | 84=0000100 | 87=00000004000 | 88="1 2"
FB0 | 44=0010 | 45=000000000 | 46=000000000 | 47=0 | 68=NOT IN 4010
FC0 | 6=Z
GX0 | 14=00025 | 17=0650 | 18=0000 | 19=20260110 | 22=0650 | 23=000 | 24=20260111
JA6 | 5=PWK | 6=OZ | 7=FX | 10=ATT9
JA6 | 5=PWK | 6=77 | 7=EL | 10=ATT10
JA6 | 5=K3 | 10=K3 FOR 4010
JAN | 7=S1 | 8=1S
JAN | 7=S2 | 8=1S
JAN | 7=S3 | 8=1S
JAN | 7=S4 | 8=1S
JAN | 7=S5 | 8=1S
JAN | 7=VPREF | 8=VP
FA0 | 5=20260202 | 7=11 | 9=99211 | 87=00000002000 | 88=1
FC0 | 6=00000000000
XA0 | 24=00000006000
)";

TEST(ServiceLine, ProfessionalLinesUnder5010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("005010") + kClaim5010, "service_lines_5010");
}

TEST(ServiceLine, ProfessionalLinesUnder4010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("004010") + kClaim4010, "service_lines_4010");
}

}  // namespace
}  // namespace profconv_test
