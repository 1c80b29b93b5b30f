// Head of loop 2300 end to end: CLM, the claim dates, PWK, CN1, AMT, the claim references,
// K3 and NTE, for professional claims under 5010 and 4010 and for dental claims; each
// output is compared with its golden file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {
namespace {

// Claim 1: every 5010 claim date, paperwork, contract, an explicit zero amount paid, the
// claim references in their order (one "9F" and one "G1" only), a special program code the
// 5010 guide refuses ("07", written as REF P4), a long professional note cut to 80.
// Claim 2: the suppression flags of DTP 304 and 454 and of REF EW, X4 and 9F; a one-digit
// special program code "1" is no code of the list; a disability start alone; six EA6 notes
// of which the note limit keeps four.
const char* const kClaims5010 = R"(
CA0 | 3=PCN100 | 41=CTRL-100 | 8=19800101 | 9=M | 14=IL | 15=62704 | 31=7 | 33=02 | 34=0000012345 | 35=000850 | 36=CONTRACTCODE | 37=000150 | 38=V2 | 69=1 A ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 16=P | 17=18 | 23=M | 24=19800101 | 30=1 | 33=PAY1 | 35=CI | 36=SMITH | 37=JOHN | 40=PAYER ONE | 44=M1
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
DAM | 6=REF4N | 7=4N
DAM | 6=PROV9F1 | 7=9F
DAM | 6=PROV9F2 | 7=9F
DAM | 6=PROVG1 | 7=G1
DAM | 6=REFD9 | 7=D9
DAM | 6=REF1S | 7=1S
DAM | 6=REF1J | 7=1J
EA0 | 4=Y | 6=1 | 7=20260105 | 10=IL | 13=Y | 16=20251201 | 18=20260106 | 19=20260120 | 28=20260107 | 29=20260108 | 36=P | 37=X | 43=07 | 47=ALTF8 | 48=00000000 | 63=11 | 64=LXREF | 65=J029
EA1 | 11=MRN2 | 12=20260201 | 25=20260102 | 33=20260103 | 37=MRN1 | 38=20260104 | 39=20260109 | 40=20260110
EA6 | 4=PWK | 5=OZ | 6=BM
EA6 | 4=PWK | 5=77 | 6=EL | 9=ATT123
EA6 | 4=K3 | 9=K3 FROM EA6
EA6 | 4=NTE | 8=DCP | 9=EA6 NOTE ONE
EAH | 4=PART01-BBB PART02-CCC PART03-DDD PART04-EEE PART05-FFF PART06-GGG PART07-HHH PART08-III PART09-JJJ PART10-KKK PART11-LLL PART12-MMM PART13-NNN PART14-OOO PART15-PPP PART16-QQQ PART17-RRR PART18-SSS PA
EAK | 4=FILE INFO ONE | 6=FILE INFO THREE
FA0 | 5=20260105 | 7=11 | 31=MAMMO1 | 34=CLIA1
FB0 | 70=20251215
GC0 | 5=20251210 | 6=20251220 | 12=20251222
XA0 | 24=00000015000 | 25=Z
CA0 | 3=PCN101 | 8=19810202 | 9=F | 14=IL | 15=62704 | 31=1 | 49=Y | 52=Y | 54=Y | 56=Y | 63=Y | 69=2 B ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 16=S | 17=18 | 23=F | 24=19810202 | 30=2 | 33=PAY1 | 35=CI | 36=JONES | 37=MARY | 40=PAYER ONE | 44=M2
DA1 | 7=IL | 8=62701 | 40=1 PAYER RD | 42=CHICAGO
DAM | 6=PROV9FB | 7=9F
DAM | 6=ROWX4 | 7=X4
EA0 | 4=Y | 5=A | 7=20260110 | 18=20260111 | 36=N | 43=1 | 48=20260109 | 57=PAYERCTRL | 65=S134XXA
EA6 | 4=NTE | 8=ADD | 9=NOTE A
EA6 | 4=NTE | 8=ADD | 9=NOTE B
EA6 | 4=NTE | 8=ADD | 9=NOTE C
EA6 | 4=NTE | 8=ADD | 9=NOTE D
EA6 | 4=NTE | 8=ADD | 9=NOTE E
EA6 | 4=NTE | 8=ADD | 9=NOTE F
FA0 | 5=20260110 | 7=22 | 31=MAMMO2 | 34=CLIA2
FB0 | 70=20251230
XA0 | 12=00000020000 | 19=00000001550
)";

// 4010: assignment "P" kept, release of information blank, three related causes with the
// accident state, the accident hour (DTP 439 as DT), the last menstrual period (DTP 484),
// similar illness (438), both disability dates, the net amount, three "9F" rows and a
// "G1" row (two REF 9F only), five "1S" rows (four written), special program "07" kept.
const char* const kClaims4010 = R"(
CA0 | 3=PCN200 | 8=19700303 | 9=F | 14=IL | 15=62704 | 31=1 | 33=5 | 34=0000050000 | 69=3 C ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=N | 16=C | 17=18 | 23=F | 24=19700303 | 33=PAY2 | 35=MB | 36=BROWN | 37=LIZ | 40=PAYER TWO | 44=M3
DA1 | 7=IL | 8=62701 | 40=2 PAYER RD | 42=CHICAGO
DAM | 6=P9F1 | 7=9F
DAM | 6=P9F2 | 7=9F
DAM | 6=P9F3 | 7=9F
DAM | 6=PG1 | 7=G1
DAM | 6=S1 | 7=1S
DAM | 6=S2 | 7=1S
DAM | 6=S3 | 7=1S
DAM | 6=S4 | 7=1S
DAM | 6=S5 | 7=1S
DAM | 6=CTRLF8 | 7=F8
EA0 | 4=Y | 5=O | 6=2 | 7=20260101 | 9=Y | 10=IL | 11=14 | 16=20251111 | 18=20260102 | 19=20260115 | 36=P | 37=Y | 43=07 | 56=00000002500 | 57=NOTUSED | 65=4019 | 66=25000
EAH | 4=SHORT NOTE | 5=PMT
FA0 | 5=20260101 | 7=11
XA0 | 24=00000008000 | 25=00000000000
)";

// Dental 4010: DTP 330 (a "9F" row) from the earliest line date, the service period as a
// range, appliance placement, the accident date; no DTP 431, 304 or 454; six "G3" rows of
// which five are written; REF EW dropped by the dental filter; no CN1, K3 or HI; a note
// not cut, whose blank middle piece writes no NTE; predetermination code in CLM19.
// Dental 5010: no "G3" row, so the lines' predetermination number; a 200-character note
// in three pieces; HI with the four dental diagnosis fields only.
const char* const kClaimsDental4010 = R"(
CA0 | 3=DEN100 | 8=19900101 | 9=M | 14=IL | 15=62704 | 31=1 | 33=02 | 43=20260201 | 44=20260203 | 69=4 D ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 16=P | 17=18 | 23=M | 24=19900101 | 33=DPAY | 35=CI | 36=GREEN | 37=AL | 40=DENTAL PAYER | 44=DM1
DA1 | 7=IL | 8=62701 | 40=7 TOOTH WAY | 42=CHICAGO
DAM | 6=DEN9F | 7=9F
DAM | 6=G3A | 7=G3
DAM | 6=G3B | 7=G3
DAM | 6=G3C | 7=G3
DAM | 6=G3D | 7=G3
DAM | 6=G3E | 7=G3
DAM | 6=G3F | 7=G3
EA0 | 5=A | 6=1 | 7=20260120 | 13=Y | 37=Y | 48=20260121 | 57=DENF8 | 62=AB | 65=K021
EAH | 4="FIRST PIECE OF A LONG DENTAL NOTE FIRST PIECE OF A LONG DENTAL NOTE FIRST PIECE                                                                                 THIRD PIECE AFTER A BLANK STRETCH"
EAK | 4=NOT FOR DENTAL 4010
FA0 | 5=20260205 | 7=11 | 31=MAMMO9
FB0 | 70=20251111
FD0 | 19=20260115
FA0 | 5=20260202 | 7=11
FA0 | 5=00000000 | 7=11
XA0 | 24=00000030000 | 25=00000005000
)";

const char* const kClaimsDental5010 = R"(
CA0 | 3=DEN200 | 8=19920202 | 9=F | 14=IL | 15=62704 | 31=1 | 43=20260210 | 69=5 E ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19920202 | 33=DPAY | 35=CI | 36=WHITE | 37=EVE | 40=DENTAL PAYER | 44=DM2
DA1 | 7=IL | 8=62701 | 40=7 TOOTH WAY | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=K021 | 66=K029 | 67=K030 | 68=K031 | 69=K032
EAH | 4=PART01-BBB PART02-CCC PART03-DDD PART04-EEE PART05-FFF PART06-GGG PART07-HHH PART08-III PART09-JJJ PART10-KKK PART11-LLL PART12-MMM PART13-NNN PART14-OOO PART15-PPP PART16-QQQ PART17-RRR PART18-SSS PA | 5=DCP
FA0 | 5=20260210 | 7=11
FD0 | 26=PREDET55
XA0 | 24=00000012000
)";

// CLM12 holds the special program code only when it is a whole code of the guide's list;
// any other non-blank code is written as REF P4 instead.
TEST(SpecialProgramCode, WholeCodesOfTheGuidesListOnly) {
    struct Case {
        const char* x12_version;
        const char* batch_type;
        const char* code;
        const char* expected;  // the CLM and REF P4 lines
    };
    const Case cases[] = {
        {"005010", "100", "09", "CLM*SPC*10***11>B>1*N***Y***09\n"},
        {"005010", "100", "07", "CLM*SPC*10***11>B>1*N***Y\nREF*P4*07\n"},
        {"004010", "100", "07", "CLM*SPC*10***11>>1*N***N***07\n"},
        // A dental claim's REF P4 is dropped by the dental reference filter.
        {"005010", "200", "09", "CLM*SPC*10***11>B>1*N***Y\n"},
        // Parts of listed codes are no codes.
        {"005010", "100", "3", "CLM*SPC*10***11>B>1*N***Y\nREF*P4*3\n"},
        {"004010", "100", "1", "CLM*SPC*10***11>>1*N***N\nREF*P4*1\n"},
        {"005010", "100", "\" 9\"", "CLM*SPC*10***11>B>1*N***Y\nREF*P4*9\n"},
        // A blank code is no code: nothing in CLM12, no REF P4.
        {"005010", "100", "", "CLM*SPC*10***11>B>1*N***Y\n"},
    };
    for (const Case& c : cases) {
        std::string claims = std::string("CA0 | 3=SPC | 31=1\nDA0 | 2=01 | 4=P | 17=18 | 36=DOE | 40=PAYER\nEA0 | 43=") +
                             c.code + "\nFA0 | 5=20260101 | 7=11\nXA0 | 24=00000001000\n";
        ConversionResult result = convert_fixture(file_and_batch_header(c.x12_version, c.batch_type) + claims);
        ASSERT_EQ(result.exit_code, 0) << result.errors;
        EXPECT_EQ(lines_starting_with(result.output, {"CLM*", "REF*P4*"}), c.expected)
            << c.x12_version << " " << c.batch_type << " [" << c.code << "]";
    }
}

class ClaimInformationGolden : public GoldenFamily {};

TEST_P(ClaimInformationGolden, MatchesGoldenAndIsWellFormed) { expect_matches_golden(); }

INSTANTIATE_TEST_SUITE_P(
    Families, ClaimInformationGolden,
    ::testing::Values(GoldenCase{"claim_information_5010", "005010", "100", kClaims5010},
                      GoldenCase{"claim_information_4010", "004010", "100", kClaims4010},
                      GoldenCase{"claim_information_dental_4010", "004010", "200", kClaimsDental4010},
                      GoldenCase{"claim_information_dental_5010", "005010", "200", kClaimsDental5010}),
    golden_case_name);

}  // namespace
}  // namespace profconv_test
