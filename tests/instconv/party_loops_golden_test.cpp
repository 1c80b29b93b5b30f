// The envelope and party loops end to end under 5010 with addenda A1 and under 4010: each
// fixture holds a subscriber who is the patient and a patient who is not, a pay-to provider
// and references of every kind these loops write; the output is compared with a golden file.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"

namespace instconv_test {
namespace {

// 5010 A1: a second contact record; the billing provider by NPI with its tax identifier as
// REF EI, a zero fax left out and an e-mail; a pay-to PO box; claim 1 is the subscriber's
// own (birth date and gender taken from record 20, SY and Y4 references, payer address);
// claim 2 is billed to the second of two payers (SBR01 "S"), with a child as patient, a
// postal code of zeros, the payer's EI and 2U references and the batch's G2 payer
// identifier, and a patient without birth date (no DMG).
const char* const kParties5010A1 = R"(
01 | 2=SUBM01 | 6=RECV01 | 18=P | 24=ALMA RUIZ | 25=30 | 26=ZZ | 28=000101 | 36=SENDER01 | 35=RECEIVER01 | @190=60 | 41=NRHP | 42=005010A1 | 45=HARBORCLAIMS | 46=1 | 47=000000123 | 48=HARBOR CLAIMS SERVICE | 49=NORTH RIVER HEALTH PLAN
02 | 3=5055550100 | 4=TE | 5=alma@harbor.example | 6=EM
02 | 7=5055550101
10 | 53=1234567893 | 35=560001234 | 15=NM | 16=871020000 | 11=5055550123 | 17=0000000000 | 34=282N00000X | 28=NM | 29=871100000 | 59=PAYERPROV77 | 60=G2
11 | 2=MESA VERDE GENERAL HOSPITAL | 3=100 CANYON ROAD | 4=SUITE 2 | 5=ALBUQUERQUE | 6=BILLING OFFICE | 7=billing@mesaverde.example | 9=PO BOX 77 | 11=ALBUQUERQUE
20 | 3=PCN0001 | 7=F | 8=19700412 | 19=20260105 | 20=20260105 | 28=O | 15=NM | 16=87102
25 | 4=OKAFOR | 5=NKECHI | 8=12 MESA LANE | 10=ALBUQUERQUE
30 | 2=01 | 18=18 | 28=Y | 29=NRHP1 | 33=CI | 34=MESA EMPLOYEES | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR | 39=NKECHI | 42=GRP100 | 44=NR5550001 | 47=PC778 | 48=Y4 | 49=585001234 | 50=SY
31 | 7=NM | 8=87102 | 18=12 MESA LANE | 20=ALBUQUERQUE
32 | 8=NM | 9=871090000 | 11=PO BOX 9000 | 13=ALBUQUERQUE
40 | 4=131
50 | 4=0450 | 7=00000015000 | 36=99283 | 42=20260105
90 | 13=00000015000
20 | 3=PCN0002 | 7=M | 19=20260106 | 20=20260106 | 28=O | 15=NM | 16=87105
25 | 4=BEGAY | 5=TOMAS | 6=R | 8=7 PINON COURT | 10=ALBUQUERQUE
30 | 2=01 | 18=19 | 28=N | 29=OTHER1 | 35=OTHER PAYER | 38=BEGAY | 39=LENA
30 | 2=02 | 15=X | 18=19 | 27=19800101 | 28=Y | 29=DESERT1 | 33=MC | 35=DESERT SKY MEDICAID | 38=BEGAY | 39=LENA | 43=STATE PLAN | 44=DS7770002 | 47=850123456 | 48=EI | 49=ALT77 | 50=2U
31 | 7=NM | 8=00000 | 18=7 PINON COURT | 20=ALBUQUERQUE
40 | 4=131
50 | 4=0450 | 7=00000009000 | 36=99282 | 42=20260106
90 | 13=00000009000
)";

// 4010: no usage indicator (ISA15 "T"), an eight-character control number (generated
// instead), authorization and security information; a contact without name and qualifier;
// the billing provider by its social security number with the provider numbers of record
// 10 (a primary qualifier skipped), PRV "PT", a blank telephone and a fax; a pay-to
// provider with its references; claim 1 with a spouse as subscriber, an "UNKNOWN" group
// number, a "23" reference, the payer's TJ and the patient's member identifier; claim 2 an
// organisation subscriber who is the patient, with a zero birth date.
const char* const kParties4010 = R"(
01 | 2=SUBM01 | 6=RECV01 | 28=000202 | 36=SENDER01 | 35=RECEIVER01 | @190=60 | 42=004010 | 43=AUTH01 | 44=SECRET | 47=12345678 | 48=HARBOR CLAIMS SERVICE | 49=NORTH RIVER HEALTH PLAN
02 | 3=5055550100
10 | 35=585123456 | 22=S | 15=NM | 16=871020000 | 17=5055550124 | 34=282N00000X | 55=PT | 9=PROV1A | 6=PROVXX | 38=XX | 7=PROV1D | 10=PROVG2 | 42=G2 | 56=PROV5 | 57=1J | 43=PROV6 | 44=B3 | 28=NM | 29=87110 | 30=850000001 | 31=E | 36=PT1234 | 37=1B | 49=PTG2 | 50=G2
11 | 2=MESA VERDE GENERAL HOSPITAL | 3=100 CANYON ROAD | 5=ALBUQUERQUE | 8=MESA VERDE BILLING | 9=PO BOX 77 | 11=ALBUQUERQUE
20 | 3=PCN0003 | 7=M | 8=20100303 | 19=20260107 | 20=20260107 | 28=O | 15=NM | 16=871050000
25 | 4=ARVIZO | 5=LUIS | 8=9 SAGE ROAD | 10=ALBUQUERQUE
30 | 2=01 | 15=F | 18=01 | 27=19820202 | 28=Y | 29=NRHP1 | 32=PATMEM3 | 33=CI | 35=NORTH RIVER HEALTH PLAN | 38=ARVIZO | 39=MARIA | 42=UNKNOWN GROUP | 43=SILVER PLAN | 44=NR5550003 | 47=OLDID23 | 48=23 | 49=851112222 | 50=TJ
31 | 7=NM | 8=87105 | 18=9 SAGE ROAD | 20=ALBUQUERQUE
40 | 4=131
50 | 4=0450 | 7=00000012000 | 36=99283 | 42=20260107
90 | 13=00000012000
20 | 3=PCN0004 | 7=M | 8=19550505 | 19=20260108 | 20=20260108 | 28=O | 15=NM | 16=87102
25 | 4=RIO GRANDE TRUST | 8=1 PLAZA | 10=ALBUQUERQUE
30 | 2=01 | 15=M | 18=18 | 27=00000000 | 28=Y | 29=NRHP1 | 33=CI | 35=NORTH RIVER HEALTH PLAN | 38=RIO GRANDE TRUST | 44=NR5550004
40 | 4=131
50 | 4=0450 | 7=00000003000 | 36=99281 | 42=20260108
90 | 13=00000003000
)";

TEST(PartyLoopsGolden, Addenda5010A1) { convert_and_compare_golden(kParties5010A1, "party_loops_5010_a1"); }

TEST(PartyLoopsGolden, Version4010) { convert_and_compare_golden(kParties4010, "party_loops_4010"); }

}  // namespace
}  // namespace instconv_test
