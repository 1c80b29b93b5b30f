// Loops 2420A-H end to end: line providers that do and do not differ from the claim's,
// forced by the line's flags, under 5010 and 4010; each output is compared with its golden
// file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// The claim reports line 1's rendering provider (2310B) and its ambulance locations.
// Line 1: rendering, referring and supervising providers equal to the claim's give no
// 2420A, 2420F or 2420D; a purchased service provider with a payer identifier; a service
// facility whose "1G" identifier is left out and whose REF stop at three; an ordering
// provider with the GU0 telephone; its GA0 is the claim's, so no 2420G or 2420H.
// Line 2: its own rendering provider with a line provider entry identifier; an "EI"
// qualifier fails the identifier test; an ordering provider equal to the line's rendering
// provider is not written; a supervising provider equal to the claim's but forced; another
// referring provider; a second referring provider equal to the claim's.
// Line 3: the claim's rendering provider forced by FA0 field 81; another pick-up address.
// Line 4: an organisation without identifier: NM108 stays empty.
const char* const kClaim5010 = R"(
CA0 | 3=LP100 | 8=19800101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=1 A ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19800101 | 33=PAY1 | 35=CI | 36=SMITH | 37=JOHN | 40=PAYER ONE | 44=M1
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=J029
EAL | 2=01 | 4=REFC | 8=DN | 9=1 | 10=WELBY | 11=MARCUS
EAM | 2=01 | 6=5555555555 | 7=XX
EAL | 2=02 | 4=RF2C | 8=P3 | 9=1 | 10=KILDARE | 11=JAMES
EAM | 2=02 | 6=6666666666 | 7=XX
EAL | 2=03 | 4=SUPC | 8=DQ | 9=1 | 10=HOUSE | 11=GREG
EAM | 2=03 | 6=7777777777 | 7=XX
FA0 | 5=20260105 | 7=11 | 68=207Q00000X | 78=99213 | 82=1111111111 | 87=00000010000 | 88=1
FB1 | 36=SMITH | 37=JOHN
GA0 | 27=10 PICKUP RD | 29=SPRINGFIELD | 30=IL | 31=627040000 | 33=MERCY HOSPITAL | 34=5 DROP ST | 36=SPRINGFIELD | 37=IL | 38=62701
GU0 | 23=2175551234
JAL | 2=01 | 5=PSSL | 9=QB | 10=2 | 11=OUTSIDE LAB
JAM | 2=01 | 7=2222222222 | 8=XX
JAM | 2=01 | 7=PSG2 | 8=G2 | 9=PAYR
JAL | 2=02 | 5=FACL | 9=77 | 10=2 | 11=CITY HOSPITAL | 15=9 CARE WAY | 17=SPRINGFIELD | 18=IL | 19=627010000
JAM | 2=02 | 7=3333333333 | 8=XX
JAM | 2=02 | 7=FAC1G | 8=1G
JAM | 2=02 | 7=FACG2A | 8=G2
JAM | 2=02 | 7=FACLU | 8=LU
JAM | 2=02 | 7=FAC0B | 8=0B
JAM | 2=02 | 7=FACG2B | 8=G2
JAL | 2=03 | 5=ORDL | 9=DK | 10=1 | 11=DOE | 12=JANE | 15=7 ORDER AVE | 17=SPRINGFIELD | 18=IL | 19=62704
JAM | 2=03 | 7=8888888888 | 8=XX
JAL | 2=04 | 5=REFL | 9=DN | 10=1 | 11=WELBY | 12=MARCUS
JAM | 2=04 | 7=5555555555 | 8=XX
JAL | 2=05 | 5=SUPL | 9=DQ | 10=1 | 11=HOUSE | 12=GREG
JAM | 2=05 | 7=7777777777 | 8=XX
FA0 | 5=20260105 | 7=11 | 23=RID23 | 68=207R00000X | 78=99214 | 82=4444444444 | 85=RID85 | 86=EI | 87=00000005000 | 88=1
FB0 | 60=Y
FB1 | 36=JONES | 37=MARY
JAL | 2=01 | 5=RNDL | 9=82 | 10=1 | 11=JONES | 12=MARY
JAM | 2=01 | 7=4444444444 | 8=XX
JAM | 2=01 | 7=RNDG2 | 8=G2 | 9=PAYR2
JAL | 2=02 | 5=ORDL | 9=DK | 10=1 | 11=JONES | 12=MARY
JAM | 2=02 | 7=4444444444 | 8=XX
JAL | 2=03 | 5=REFL | 9=DN | 10=1 | 11=CASEY | 12=BEN
JAM | 2=03 | 7=9999999999 | 8=XX
JAL | 2=04 | 5=RF2L | 9=P3 | 10=1 | 11=KILDARE | 12=JAMES
JAM | 2=04 | 7=6666666666 | 8=XX
JAL | 2=05 | 5=SUPL | 9=DQ | 10=1 | 11=HOUSE | 12=GREG
JAM | 2=05 | 7=7777777777 | 8=XX
FA0 | 5=20260106 | 7=11 | 78=99215 | 81=Y | 82=1111111111 | 87=00000002000 | 88=1
FB1 | 36=SMITH | 37=JOHN
GA0 | 27=22 OTHER RD | 29=SPRINGFIELD | 30=IL | 31=62704 | 33=MERCY HOSPITAL | 34=5 DROP ST | 36=SPRINGFIELD | 37=IL | 38=62701
FA0 | 5=20260106 | 7=11 | 78=99211 | 87=00000001000 | 88=1
FB1 | 35=GROUP PRACTICE
XA0 | 24=00000018000
)";

// Every line's rendering provider is the billing provider: no 2310B and no 2420A, and the
// billing provider is what the line providers are compared with.
// Line 1: a purchased service provider with a 4010 primary identifier ("24") on a line
// with PS1, also reported at claim level (2310C); an ordering organisation (no first name)
// is not written under 4010; a referring provider with a taxonomy (PRV, no REF).
// Line 2: the placeholder purchased service provider takes line 1's entity type; a service
// facility without name at place of service 12 gets NM101 from the claim's place "11".
// Line 3: a purchased service provider on a line without PS1 is not written.
const char* const kClaim4010 = R"(
CA0 | 3=LP200 | 8=19700303 | 9=F | 14=IL | 15=62704 | 31=1 | 69=3 C ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19700303 | 33=PAY2 | 35=MB | 36=BROWN | 37=LIZ | 40=PAYER TWO | 44=M3
DA1 | 7=IL | 8=62701 | 40=2 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=4019
FA0 | 5=20260201 | 7=11 | 78=99213 | 82=1234567893 | 87=00000010000 | 88=1
FB0 | 69=00000001000 | 75=PSID1
FB1 | 35=ACME CLINIC
JAL | 2=01 | 5=PSSL | 9=QB | 10=2 | 11=REAL LAB
JAM | 2=01 | 7=PS24 | 8=24
JAM | 2=01 | 7=PS1G
JAL | 2=02 | 5=ORDL | 9=DK | 10=2 | 11=ACME CLINIC
JAL | 2=03 | 5=REFL | 9=DN | 10=1 | 11=CASEY | 12=BEN
JAM | 2=03 | 7=9999999999 | 8=XX
JAM | 2=03 | 7=207Q00000X | 8=ZZ
FA0 | 5=20260202 | 7=12 | 78=99212 | 82=1234567893 | 87=00000005000 | 88=1
FB0 | 75=PSID2
FB1 | 35=ACME CLINIC
JAL | 2=01 | 5=PSSL | 9=QB | 10=1 | 11=PURCHASED SERVICE NAME PLACEHOLDER
JAM | 2=01 | 7=PS34 | 8=34
JAL | 2=02 | 5=FACL | 15=4 HOME ST | 17=SPRINGFIELD | 18=IL | 19=62704
FA0 | 5=20260203 | 7=11 | 78=99211 | 82=1234567893 | 87=00000002000 | 88=1
FB1 | 35=ACME CLINIC
JAL | 2=01 | 5=PSSL | 9=QB | 10=2 | 11=THIRD LAB
XA0 | 24=00000017000
)";

TEST(LineProviders, ProvidersUnder5010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("005010") + kClaim5010, "line_providers_5010");
}

TEST(LineProviders, ProvidersUnder4010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("004010") + kClaim4010, "line_providers_4010");
}

}  // namespace
}  // namespace profconv_test
