// Dental claims end to end: DN1 and DN2 of loop 2300, the claim-level and line-level
// assistant surgeon, SV3 and TOO of each line, under 5010 (with and without an addenda
// code) and 4010; each output is compared with its golden file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// Claim 1: orthodontic months "024" and "000" (DN1*24, no DN104); tooth "08" missing and
// tooth 12 with status "I" (not written under 5010); an assistant surgeon with an NPI, a
// taxonomy (PRV), a state license, a "1G" number and an "EI" number (not written under
// 5010). Line 1: procedure with two modifiers and a description, the claim's place of
// service, oral cavities "UR" and "XX", a prosthesis code, teeth "08" (surfaces "MOD")
// and "00" without surfaces, "5" with surfaces "O", pointers "1 2 "; the line's assistant
// surgeon equals the claim's. Line 2: another place of service, a zero procedure count,
// an assistant surgeon with another license (written, with its payer identifier).
// Line 3: the same assistant as the claim's, forced by FB0 field 64.
// Claim 2: no months but treatment "Y" (DN104 "Y"), no assistant surgeon.
const char* const kClaims5010 = R"(
CA0 | 3=DN100 | 8=19900101 | 9=F | 14=IL | 15=62704 | 31=1 | 69=1 OAK ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19900101 | 33=DPAY | 35=CI | 36=DENT | 37=DANA | 40=DENTAL PAYER | 44=DM1
EA0 | 13=Y | 37=Y
EA6 | 4=DN2 | 10=08 | 11=M
EA6 | 4=DN2 | 10=12 | 11=I
EAL | 2=01 | 4=ASTC | 8=DD | 9=1 | 10=HELPER | 11=HANK | 13=JR
EAM | 2=01 | 6=1922334455 | 7=XX
EAM | 2=01 | 6=1223S0112X | 7=ZZ
EAM | 2=01 | 6=DL5566 | 7=0B
EAM | 2=01 | 6=GRP1G | 7=1G
EAM | 2=01 | 6=991234567 | 7=EI
FA0 | 5=20260110 | 7=11 | 9=D2392 | 10=TC | 11=26 | 84=0000100 | 87=00000019500 | 88="1 2 "
FB0 | 68=RESIN TWO SURFACES
FD0 | 5=08 | 6=MOD | 7=00 | 9=5 | 10=O | 13=I | 17=Y | 18=024 | 23=000 | 62=UR | 65=XX
JAL | 2=01 | 5=ASTL | 9=DD | 10=1 | 11=HELPER | 12=HANK | 14=JR
JAM | 2=01 | 7=1922334455 | 8=XX
JAM | 2=01 | 7=DL5566 | 8=0B
FA0 | 5=20260110 | 7=22 | 9=D0140 | 84=0000000 | 87=00000008500 | 88=1
JAL | 2=01 | 5=ASTL | 9=DD | 10=1 | 11=HELPER | 12=HANK | 14=JR
JAM | 2=01 | 7=1922334455 | 8=XX
JAM | 2=01 | 7=DL7777 | 8=0B | 9=PAYERID9
JAM | 2=01 | 7=1223S0112X | 8=ZZ
FA0 | 5=20260110 | 7=11 | 9=D0274 | 84=0000100 | 87=00000007500 | 88=1
FB0 | 64=Y
JAL | 2=01 | 5=ASTL | 9=DD | 10=1 | 11=HELPER | 12=HANK | 14=JR
JAM | 2=01 | 7=1922334455 | 8=XX
XA0 | 24=00000035500
CA0 | 3=DN200 | 8=19900101 | 9=F | 14=IL | 15=62704 | 31=1 | 69=1 OAK ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19900101 | 33=DPAY | 35=CI | 36=DENT | 37=DANA | 40=DENTAL PAYER | 44=DM1
EA0 | 13=Y | 37=Y
FA0 | 5=20260111 | 7=11 | 9=D8080 | 84=0000100 | 87=00000050000 | 88=1
FD0 | 17=Y
XA0 | 24=00000050000
)";

// Under 4010: DN103 "Y" beside the months, DN2 with status "I" written, the assistant
// surgeon's entity type as given, one REF (the "0B" license; "1G" is not written under
// 4010), SV3 without SV307 to SV311, a zero count written "0", and a line assistant
// surgeon without first name (not written under 4010).
const char* const kClaim4010 = R"(
CA0 | 3=DN400 | 8=19900101 | 9=F | 14=IL | 15=62704 | 31=1 | 69=1 OAK ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19900101 | 33=DPAY | 35=CI | 36=DENT | 37=DANA | 40=DENTAL PAYER | 44=DM1
EA0 | 13=Y | 37=Y
EA6 | 4=DN2 | 10=12 | 11=I
EAL | 2=01 | 4=ASTC | 8=DD | 9=1 | 10=HELPER | 11=HANK
EAM | 2=01 | 6=GRP1G | 7=1G
EAM | 2=01 | 6=DL5566 | 7=0B
EAM | 2=01 | 6=1223S0112X | 7=ZZ
FA0 | 5=20260110 | 7=11 | 9=D1110 | 10=TC | 84=0000000 | 87=00000009000 | 88="1 2 "
FB0 | 68=NOT UNDER 4010
FD0 | 5=3 | 6="M O" | 17=Y | 18=012 | 23=006 | 62=FM
JAL | 2=01 | 5=ASTL | 9=DD | 10=2 | 11=CLINIC ASSIST
JAM | 2=01 | 7=LIC9 | 8=0B
XA0 | 24=00000009000
)";

TEST(Dental, DentalClaimsUnder5010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("005010", "200") + kClaims5010, "dental_5010");
}

TEST(Dental, DentalClaimsUnder5010WithAddendaMatchGolden) {
    std::string lines = convert_and_compare_golden(file_and_batch_header("005010A1", "200") + kClaims5010,
                                                   "dental_5010_a1");
    // With an addenda code each DN2 carries the tooth code list qualifier.
    EXPECT_EQ(segments_with_id(lines, "DN2"), std::vector<std::string>{"DN2*8*M****JP"});
}

TEST(Dental, DentalClaimUnder4010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("004010", "200") + kClaim4010, "dental_4010");
}

}  // namespace
}  // namespace profconv_test
