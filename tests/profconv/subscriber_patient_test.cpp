// Subscriber, payer and patient loops end to end: a patient who is or is not the
// subscriber, under 5010 with and without an addenda, under 4010 with the responsible
// party, and dental claims; plus the rules of the primary payer choice, SBR01 and the
// weight search, seen through the segments they decide.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {
namespace {

// Claim 1: the patient is the subscriber; weight on the second line's GU0 record wins over
// the first line's FA0 weight; property-and-casualty claim number with its contact.
// Claim 2: a child whose relationship "05" the 5010 guide does not know.
const char* const kClaims5010 = R"(
CA0 | 3=PCN001 | 8=19700101 | 9=F | 14=IL | 15=627040000 | 16=2175550100 | 21=20260115 | 31=1 | 42=Y | 64=120 | 69=12 ELM ST | 70=APT 3 | 71=SPRINGFIELD
DA0 | 2=0A | 4=P | 6=HM | 7=PAYER7 | 17=18 | 23=F | 24=19700101 | 35=CI | 36=DOE | 37=JANE | 38=Q | 39=JR | 40="WIDGET | HEALTH" | 42=GOLD PLAN | 44=MEM001
DA1 | 7=IL | 8=00000 | 40=PO BOX 1 | 42=CHICAGO
DA2 | 9=2175550199 | 21=NOT USED | 24=JANE DOE | 25=12
DAM | 6=SSN123456 | 7=SY
DAM | 6=CLAIMNO77 | 7=Y4
DAM | 6=PAYERID2U | 7=2U
DAM | 6=12-3456789 | 7=EI
FA0 | 5=20260110 | 7=11 | 44=150
GU0 | 17=000
FA0 | 5=20260110 | 7=11
GU0 | 17=165
XA0 | 24=00000010000
CA0 | 3=PCN002 | 8=20150505 | 9=M | 14=IL | 15=62704 | 16=2175550101 | 31=1 | 42=Y | 45=USA | 65=ROE | 66=TIM | 67=A | 68=III | 69=9 OAK AVE | 71=SPRINGFIELD
DA0 | 2=02 | 4=P | 6=12 | 17=05 | 23=X | 24=19800202 | 33=PAYERB | 35=MB | 36=ROE | 40=SECOND PAYER | 41=GRP77 | 42=UNUSED PLAN | 44=MEMB02
DA1 | 7=IL | 8=627011234 | 40=2 PAYER RD | 41=STE 5 | 42=CHICAGO
DA2 | 7=IL | 8=62704 | 20=USA | 21=9 OAK AVE | 22=REAR | 23=SPRINGFIELD
DAM | 6=PCCLAIM9 | 7=Y4
FA0 | 5=20260111 | 7=11
XA0 | 24=00000005000
)";

// Addenda A1: an organisation subscriber (relationship "20") loses NM108/NM109; the
// patient's "SYP" reference is written as "SY" with the patient's telephone.
const char* const kClaimsAddenda = R"(
CA0 | 3=PCN003 | 8=19901212 | 9=M | 14=IL | 15=62704 | 16=2175550102 | 31=1 | 65=POE | 66=ED | 69=3 PINE CT | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 17=20 | 23=M | 24=19600101 | 33=PAYERC | 35=CI | 36=ACME CORP | 40=THIRD PAYER | 41=GRP88 | 43=ACME GROUP | 44=EMPL03
DA1 | 7=IL | 8=62701 | 40=3 PAYER RD | 42=CHICAGO
DA2 | 7=IL | 8=62704 | 21=5 WORK ST | 23=SPRINGFIELD
DAM | 6=PATIENTSSN | 7=SYP
FA0 | 5=20260112 | 7=11
XA0 | 24=00000007500
)";

// 4010: references 23, IG, SY on the subscriber; 2U, FY and NF take the three payer
// references so TJ is left out; a person as responsible party; the patient's member
// identifier; a zero subscriber birth date; weight from the line's FA0 record.
// Second claim: patient is subscriber, organisation responsible party, no weight.
const char* const kClaims4010 = R"(
CA0 | 3=PCN004 | 8=20100303 | 9=F | 14=IL | 15=62704 | 16=2175550103 | 31=1 | 65=LOE | 66=ANN | 69=4 ASH DR | 71=SPRINGFIELD
CB0 | 4=LOE | 5=MARK | 6=B | 7=4 ASH DR | 8=UNIT 2 | 9=SPRINGFIELD | 10=IL | 11=627040000
DA0 | 2=01 | 4=P | 6=C1 | 17=05 | 23=M | 24=00000000 | 33=PAYERD | 34=PATMEM4 | 35=CI | 36=LOE | 40=FOURTH PAYER | 41=GRP99 | 44=MEM004
DA1 | 7=IL | 8=62701 | 40=4 PAYER RD | 42=CHICAGO
DA2 | 7=IL | 8=62704 | 21=4 ASH DR | 23=SPRINGFIELD
DAM | 6=OLDID23 | 7=23
DAM | 6=INSIG | 7=IG
DAM | 6=SUBSSN | 7=SY
DAM | 6=PAY2U | 7=2U
DAM | 6=PAYFY | 7=FY
DAM | 6=PAYNF | 7=NF
DAM | 6=PAYTJ | 7=TJ
FA0 | 5=20260113 | 7=11 | 44=045
XA0 | 24=00000002500
CA0 | 3=PCN005 | 8=19550505 | 9=M | 14=IL | 15=62704 | 31=1 | 69=5 BIRCH LN | 71=SPRINGFIELD
CB0 | 4=COUNTY AGENCY | 7=100 CIVIC PLZ | 9=SPRINGFIELD | 10=IL | 11=62701 | 14=USA
DA0 | 2=01 | 4=P | 17=18 | 23=M | 24=19550505 | 33=PAYERD | 35=MB | 36=MOE | 37=AL | 40=FOURTH PAYER | 44=MEM005
DA1 | 7=IL | 8=62701 | 40=4 PAYER RD | 42=CHICAGO
DAM | 6=PAYTJ5 | 7=EI
FA0 | 5=20260114 | 7=11
XA0 | 24=00000003000
)";

// Dental 4010: SBR06 from the coordination code, relationship "17" as "19" with the
// student status; references outside the dental list dropped.
const char* const kClaimsDental4010 = R"(
CA0 | 3=DEN001 | 8=20080808 | 9=F | 14=IL | 15=62704 | 16=2175550104 | 18=F | 22=2 | 31=1 | 42=Y | 65=DENT | 66=AMY | 69=6 CEDAR ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 6=DN | 17=17 | 23=F | 24=19780707 | 33=DENPAY | 35=CI | 36=DENT | 37=BOB | 40=DENTAL PAYER | 41=DG1 | 44=DMEM1
DA1 | 7=IL | 8=62701 | 40=7 TOOTH WAY | 42=CHICAGO
DA2 | 7=IL | 8=62704 | 9=2175550105 | 21=6 CEDAR ST | 23=SPRINGFIELD
DAM | 6=DENTJ | 7=TJ
DAM | 6=DENY4 | 7=Y4
FA0 | 5=20260115 | 7=11
XA0 | 24=00000009000
)";

// Dental 5010 under addenda A1: relationship "24" becomes "76" and then "G8"; PAT has only
// PAT01; no "1W" patient reference and no patient contact. Second claim: an organisation
// subscriber (relationship "20") keeps its member identifier under dental A1.
const char* const kClaimsDental5010 = R"(
CA0 | 3=DEN002 | 8=20090909 | 9=M | 14=IL | 15=62704 | 16=2175550106 | 18=F | 31=1 | 65=MOLAR | 66=SAM | 69=8 ENAMEL RD | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 6=DN | 17=24 | 23=F | 24=19790909 | 33=DENPAY | 35=CI | 36=MOLAR TRUST | 40=DENTAL PAYER | 41=DG2 | 44=DMEM2
DA1 | 7=IL | 8=62701 | 40=7 TOOTH WAY | 42=CHICAGO
DA2 | 7=IL | 8=62704 | 21=8 ENAMEL RD | 23=SPRINGFIELD
DAM | 6=DENY4B | 7=Y4
DAM | 6=DEN1W | 7=1W
FA0 | 5=20260116 | 7=11
XA0 | 24=00000009500
CA0 | 3=DEN003 | 8=20100101 | 9=F | 14=IL | 15=62704 | 31=1 | 65=CUSP | 66=IVY | 69=9 GUM ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 6=DN | 17=20 | 33=DENPAY | 35=CI | 36=CUSP HOLDINGS | 40=DENTAL PAYER | 41=DG3 | 44=DMEM3
DA1 | 7=IL | 8=62701 | 40=7 TOOTH WAY | 42=CHICAGO
FA0 | 5=20260117 | 7=11
XA0 | 24=00000001000
)";

// The first line of the output that begins with prefix, without its line end.
std::string first_line_starting_with(const std::string& output, std::string_view prefix) {
    std::string lines = lines_starting_with(output, {prefix});
    return lines.substr(0, lines.find('\n'));
}

// One professional 5010 claim whose payer records and line weights a case supplies.
std::string one_claim(const std::string& claim_weight, const std::string& payers, const std::string& lines) {
    return file_and_batch_header("005010") + "CA0 | 3=RULE01 | 8=19700101 | 9=F | 31=1 | 42=Y | 64=" + claim_weight +
           "\n" + payers + lines + "XA0 | 24=00000001000\n";
}

const std::string kSelfPayer = "DA0 | 2=01 | 4=P | 17=18 | 36=DOE | 40=ONLY PAYER | 44=M1\n";

// The primary payer is the first of the first three DA0 records with responsibility "P",
// else the first; SBR01 comes from the second character of its sequence code.
TEST(PrimaryPayer, ChoiceAndResponsibilityCode) {
    struct Case {
        const char* payers;
        const char* expected_payer;
        const char* expected_sbr;
    };
    const Case cases[] = {
        {"DA0 | 2=02 | 4=S | 17=18 | 40=FIRST\nDA0 | 2=01 | 4=P | 17=18 | 40=SECOND\n", "NM1*PR*2*SECOND", "SBR*P*18"},
        {"DA0 | 2=0B | 4=S | 17=18 | 40=FIRST\nDA0 | 2=0C | 4=S | 17=18 | 40=SECOND\n"
         "DA0 | 2=01 | 4=S | 17=18 | 40=THIRD\nDA0 | 2=01 | 4=P | 17=18 | 40=FOURTH\n",
         "NM1*PR*2*FIRST", "SBR*S*18"},
        {"DA0 | 2=0X | 4=P | 17=18 | 40=ONLY\n", "NM1*PR*2*ONLY", "SBR*0X*18"},
        {"DA0 | 2=3 | 4=P | 17=18 | 40=ONLY\n", "NM1*PR*2*ONLY", "SBR*3*18"},
        {"DA0 | 2=03 | 4=P | 17=18 | 40=ONLY\n", "NM1*PR*2*ONLY", "SBR*T*18"},
    };
    for (const Case& c : cases) {
        ConversionResult result = convert_fixture(one_claim("", c.payers, "FA0 | 5=20260101 | 7=11\n"));
        ASSERT_EQ(result.exit_code, 0) << result.errors;
        EXPECT_EQ(first_line_starting_with(result.output, "NM1*PR*"), c.expected_payer) << c.payers;
        EXPECT_EQ(first_line_starting_with(result.output, "SBR*"), c.expected_sbr) << c.payers;
        EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    }
}

// The weight: the first line's GU0 weight, else the first line's FA0 weight, else the
// claim's; "000" and blanks count as none, and only a weight of at least one pound is
// written. The pregnancy indicator keeps PAT present when no weight is found.
TEST(PatientWeight, SearchOrderAndValues) {
    struct Case {
        const char* lines;
        const char* claim_weight;
        const char* expected_pat;
    };
    const Case cases[] = {
        {"FA0 | 5=20260101 | 7=11 | 44=150\nFA0 | 5=20260101 | 7=11\nGU0 | 17=165\n", "120", "PAT*******01*165*Y"},
        {"FA0 | 5=20260101 | 7=11 | 44=000\nGU0 | 17=000\nFA0 | 5=20260101 | 7=11 | 44=095\n", "120",
         "PAT*******01*95*Y"},
        {"FA0 | 5=20260101 | 7=11\n", "120", "PAT*******01*120*Y"},
        {"FA0 | 5=20260101 | 7=11\n", "\" 75\"", "PAT*******01*75*Y"},
        {"FA0 | 5=20260101 | 7=11 | 44=000\n", "000", "PAT*********Y"},
        {"FA0 | 5=20260101 | 7=11\n", "", "PAT*********Y"},
    };
    for (const Case& c : cases) {
        ConversionResult result = convert_fixture(one_claim(c.claim_weight, kSelfPayer, c.lines));
        ASSERT_EQ(result.exit_code, 0) << result.errors;
        EXPECT_EQ(lines_starting_with(result.output, {"PAT*"}), std::string(c.expected_pat) + "\n") << c.lines;
    }
}

class SubscriberPatientGolden : public GoldenFamily {};

TEST_P(SubscriberPatientGolden, MatchesGoldenAndIsWellFormed) { expect_matches_golden(); }

INSTANTIATE_TEST_SUITE_P(
    Families, SubscriberPatientGolden,
    ::testing::Values(GoldenCase{"subscriber_patient_5010", "005010", "100", kClaims5010},
                      GoldenCase{"subscriber_patient_5010_a1", "005010A1", "100", kClaimsAddenda},
                      GoldenCase{"subscriber_patient_4010", "004010", "100", kClaims4010},
                      GoldenCase{"subscriber_patient_dental_4010", "004010", "200", kClaimsDental4010},
                      GoldenCase{"subscriber_patient_dental_5010_a1", "005010A1", "200", kClaimsDental5010}),
    golden_case_name);

}  // namespace
}  // namespace profconv_test
