// Loops 2310A-F end to end: referring, rendering, purchased service, service facility and
// supervising providers and the ambulance locations, with their suppression flags, under
// 5010 and 4010; each output is compared with its golden file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// Claim 1: a referring provider whose "EI" is held back and whose REF stop at three; a
// second referring provider without PRV (professional 5010); the rendering provider of the
// line with five identifiers of which four are written, "1C" as "G2"; a service facility
// whose "1G" is left out, with its contact; a supervising provider whose "EI" is held
// back; a pick-up address without drop-off address.
// Claim 2: the referring provider suppressed by CA0 field 57; a supervising organisation
// (no first name) is not written; the drop-off location alone.
const char* const kClaims5010 = R"(
CA0 | 3=CP100 | 8=19800101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=1 A ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19800101 | 33=PAY1 | 35=CI | 36=SMITH | 37=JOHN | 40=PAYER ONE | 44=M1
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=J029
EA1 | 53=2175550000 | 54=12 | 55=FRONT DESK
EAL | 2=01 | 4=REFC | 8=DN | 9=1 | 10=WELBY | 11=MARCUS | 12=Q | 13=JR
EAM | 2=01 | 6=5555555555 | 7=XX
EAM | 2=01 | 6=TAXREF | 7=EI
EAM | 2=01 | 6=LICREF | 7=0B
EAM | 2=01 | 6=UPINREF | 7=1G
EAM | 2=01 | 6=PROVREF | 7=G2
EAM | 2=01 | 6=LUREF | 7=LU
EAL | 2=02 | 4=RF2C | 8=P3 | 9=1 | 10=KILDARE | 11=JAMES
EAM | 2=02 | 6=6666666666 | 7=XX
EAM | 2=02 | 6=207Q00000X | 7=ZZ
EAL | 2=03 | 4=FACC | 8=77 | 9=2 | 10=SUNNY CLINIC | 14=9 SUN ST | 15=SUITE 2 | 16=SPRINGFIELD | 17=IL | 18=627010000
EAM | 2=03 | 6=3333333333 | 7=XX
EAM | 2=03 | 6=FAC1G | 7=1G
EAM | 2=03 | 6=FACEI | 7=EI
EAM | 2=03 | 6=FACG2 | 7=G2
EAL | 2=04 | 4=SUPC | 8=DQ | 9=1 | 10=HOUSE | 11=GREG
EAM | 2=04 | 6=7777777777 | 7=XX
EAM | 2=04 | 6=SUPEI | 7=EI
EAM | 2=04 | 6=SUP1G | 7=1G
FA0 | 5=20260105 | 7=11 | 23=RIDA | 68=207R00000X | 69=999887777 | 72=1C | 74=RIDD | 75=LU | 76=RIDE | 77=G2 | 78=99213 | 82=1111111111 | 85=RIDB | 86=0B | 87=00000010000 | 88=1
FB1 | 17=RIDC | 36=JONES | 37=MARY | 38=K
GA0 | 27=10 PICKUP RD | 29=SPRINGFIELD | 30=IL | 31=62704
XA0 | 24=00000010000
CA0 | 3=CP101 | 8=19800101 | 9=M | 14=IL | 15=62704 | 31=1 | 57=Y | 69=1 A ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19800101 | 33=PAY1 | 35=CI | 36=SMITH | 37=JOHN | 40=PAYER ONE | 44=M1
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=J029
EAL | 2=01 | 4=REFC | 8=DN | 9=1 | 10=WELBY | 11=MARCUS
EAM | 2=01 | 6=5555555555 | 7=XX
EAL | 2=02 | 4=SUPC | 8=DQ | 9=2 | 10=SUPERVISING GROUP
EAM | 2=02 | 6=7777777777 | 7=XX
FA0 | 5=20260106 | 7=11 | 78=99213 | 82=1234567893 | 87=00000010000 | 88=1
FB1 | 35=ACME CLINIC
GA0 | 33=MERCY HOSPITAL | 34=5 DROP ST | 36=SPRINGFIELD | 37=IL | 38=62701
XA0 | 24=00000010000
)";

// A referring provider with "EI", "1G" and "ZZ" identifiers (PRV and REF "EI", "1G"); the
// second referring provider suppressed by CA0 field 58; a rendering provider without NPI
// identified by its social security number, which REF does not repeat; a service facility
// without entity code at place of service 22 ("FA"), its unqualified identifier as "1G";
// the first line's placeholder purchased service provider passed over for the second
// line's.
const char* const kClaims4010 = R"(
CA0 | 3=CP200 | 8=19700303 | 9=F | 14=IL | 15=62704 | 31=1 | 58=Y | 69=3 C ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19700303 | 33=PAY2 | 35=MB | 36=BROWN | 37=LIZ | 40=PAYER TWO | 44=M3
DA1 | 7=IL | 8=62701 | 40=2 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=4019
EAL | 2=01 | 4=REFC | 8=DN | 9=1 | 10=WELBY | 11=MARCUS
EAM | 2=01 | 6=5555555555 | 7=XX
EAM | 2=01 | 6=TAXREF | 7=EI
EAM | 2=01 | 6=UPINREF | 7=1G
EAM | 2=01 | 6=207Q00000X | 7=ZZ
EAL | 2=02 | 4=RF2C | 8=P3 | 9=1 | 10=KILDARE | 11=JAMES
EAM | 2=02 | 6=6666666666 | 7=XX
EAL | 2=03 | 4=FACC | 9=2 | 10=SUNNY CLINIC | 14=9 SUN ST | 16=SPRINGFIELD | 17=IL | 18=62701
EAM | 2=03 | 6=FACNOQUAL
EAM | 2=03 | 6=FACSY | 7=SY
FA0 | 5=20260201 | 7=22 | 23=RIDA | 69=123456789 | 70=S | 78=99213 | 87=00000010000 | 88=1
FB1 | 36=JONES | 37=MARY
JAL | 2=01 | 5=PSSL | 9=QB | 10=1 | 11=PURCHASED SERVICE NAME PLACEHOLDER
JAM | 2=01 | 7=PS34 | 8=34
FA0 | 5=20260202 | 7=22 | 69=123456789 | 70=S | 78=99212 | 87=00000005000 | 88=1
FB1 | 36=JONES | 37=MARY
JAL | 2=01 | 5=PSSL | 9=QB | 10=2 | 11=REAL LAB
JAM | 2=01 | 7=PS24 | 8=24
JAM | 2=01 | 7=PSREF | 8=1B
XA0 | 24=00000015000
)";

TEST(ClaimProviders, ProvidersUnder5010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("005010") + kClaims5010, "claim_providers_5010");
}

TEST(ClaimProviders, ProvidersUnder4010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("004010") + kClaims4010, "claim_providers_4010");
}

}  // namespace
}  // namespace profconv_test
