// Condition and diagnosis segments that close the head of loop 2300 end to end: CR1, CR2,
// the ambulance, homebound and screening CRC segments and the three HI segments, under
// 5010 and 4010; and an HI whose codes, as a record specification may lay them out, make
// a segment many times longer than any fixed segment buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "claim_loop_fixtures.h"
#include "conversion_harness.h"
#include "emc/record_spec.h"
#include "profconv/conversion_driver.h"
#include "tools/fixture_writer/trans_dat_writer.h"
#include "x12_checker.h"
#include "tests/support/temp_directory.h"

namespace profconv_test {
namespace {

// The first line's GA0 has no transport reason, so the second line's GA0 is the claim
// ambulance record: six "Y" conditions under 5010 (two CRC segments) and two "N"; a
// distance "012.0"; the first line's GC0 holds a 100-character description. Twelve
// diagnosis codes, both anesthesia procedures, and condition codes of which "00" is
// skipped after the first.
const char* const kClaims5010 = R"(
CA0 | 3=AMB500 | 8=19600606 | 9=M | 14=IL | 15=62704 | 31=1 | 69=6 F ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19600606 | 33=PAY5 | 35=MB | 36=GRAY | 37=TOM | 40=PAYER FIVE | 44=M5
DA1 | 7=IL | 8=62701 | 40=5 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 50=Y | 58=N | 59=ST | 60=AV | 61=S2 | 65=A001 | 66=B002 | 67=C003 | 68=D004 | 69=E005 | 70=F006 | 71=G007 | 72=H008 | 73=I009 | 74=J010 | 75=K011 | 76=L012 | 77=ANES1 | 78=ANES2
EA1 | 41=00 | 42=01 | 43=00 | 44=07 | 52=99
FA0 | 5=20260301 | 7=41
GA0 | 5=999 | 6=N
GC0 | 11=A | 14=PATIENT HAS LOWER BACK PAIN PATIENT HAS LOWER BACK PAIN PATIENT HAS LOWER BACK PAIN PATIENT HAS LOWE | 15=Y
FA0 | 5=20260301 | 7=41
GA0 | 5=150 | 6=Y | 7=I | 8=Y | 10=Y | 11=N | 12=Y | 13=Y | 14=Y | 15=A | 16=N | 17=012.0 | 18=PURPOSE ONE | 19=PURPOSE TWO | 20="  ROUND TRIP REASON" | 21=STRETCHER REASON | 24=Y | 26=Y
XA0 | 24=00000090000
)";

// 4010: every one of the ten 4010 ambulance conditions "Y" (two CRC segments of five), an
// empty distance, CR103 and CR212, a screening referral "Y" with its codes; diagnosis
// codes in EA0 fields 65 and 73 (73 is a 5010 field). Second claim: the suppression flags
// of CR1, CR2 and the ambulance CRC leave only HI.
const char* const kClaims4010 = R"(
CA0 | 3=AMB400 | 8=19500505 | 9=F | 14=IL | 15=62704 | 31=1 | 69=7 G ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19500505 | 33=PAY6 | 35=MB | 36=BLACK | 37=ANN | 40=PAYER SIX | 44=M6
DA1 | 7=IL | 8=62701 | 40=6 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 58=Y | 59=S1 | 60=S2 | 61=S3 | 65=7245 | 73=V700 | 77=ANES1
EA1 | 41=01
FA0 | 5=20260302 | 7=41
GA0 | 6=Y | 7=X | 8=Y | 9=Y | 10=Y | 11=Y | 12=Y | 13=Y | 14=Y | 15=B | 16=Y | 24=Y | 26=Y
GC0 | 11=M | 14=SHORT DESCRIPTION | 15=N
XA0 | 24=00000045000
CA0 | 3=AMB401 | 8=19500505 | 9=F | 14=IL | 15=62704 | 31=1 | 46=Y | 47=Y | 48=Y | 69=7 G ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=F | 24=19500505 | 33=PAY6 | 35=MB | 36=BLACK | 37=ANN | 40=PAYER SIX | 44=M6
DA1 | 7=IL | 8=62701 | 40=6 PAYER RD | 42=CHICAGO
EA0 | 13=Y | 37=Y | 65=7245 | 66=4019
FA0 | 5=20260303 | 7=41
GA0 | 6=Y | 15=B | 17=20
GC0 | 11=M
XA0 | 24=00000045000
)";

class ConditionsAndDiagnosesGolden : public GoldenFamily {};

TEST_P(ConditionsAndDiagnosesGolden, MatchesGoldenAndIsWellFormed) { expect_matches_golden(); }

INSTANTIATE_TEST_SUITE_P(Families, ConditionsAndDiagnosesGolden,
                         ::testing::Values(GoldenCase{"conditions_diagnoses_5010", "005010", "100", kClaims5010},
                                           GoldenCase{"conditions_diagnoses_4010", "004010", "100", kClaims4010}),
                         golden_case_name);

// A record specification may give the diagnosis fields any width, and fields may share
// columns: here all twelve 5010 diagnosis codes read one 600-character field. The HI
// segment (over 7000 characters) is written whole.
TEST(DiagnosisCodes, SegmentLongerThanAnyFixedBufferIsWrittenWhole) {
    std::string spec_bytes = read_file(sample_spec_path());
    for (int field = 65; field <= 76; ++field) {
        char original_prefix[8], wide[16];
        std::snprintf(original_prefix, sizeof original_prefix, "EA0%02d ", field);
        std::snprintf(wide, sizeof wide, "EA0%02d 341600X", field);
        size_t at = spec_bytes.find(original_prefix);
        ASSERT_NE(at, std::string::npos) << field;
        spec_bytes.replace(at, 13, wide);
    }
    const std::string code(600, 'D');
    const std::string claims = file_and_batch_header("005010") + R"(
CA0 | 3=WIDE01 | 8=19600606 | 9=M | 31=1
DA0 | 2=01 | 4=P | 17=18 | 36=GRAY | 40=PAYER | 44=M7
EA0 | 65=)" + code + R"(
FA0 | 5=20260301 | 7=11
XA0 | 24=00000001000
)";
    TempDirectory directory;
    write_file(directory.file("TRANS.DAT"), fixture::write_trans_dat(emc::RecordSpec::parse(spec_bytes), claims));
    write_file(directory.file("emcsp501.dat"), spec_bytes);
    std::FILE* errors = test_support::make_temp_file();
    ASSERT_EQ(profconv::run_profconv(directory.path(), test_clock(), errors), 0);
    std::fclose(errors);
    std::string output = read_file(directory.file("ANSI837.DAT"));

    std::string expected_hi = "HI*ABK>" + code;
    for (int i = 0; i < 11; ++i) expected_hi += "*ABF>" + code;
    EXPECT_EQ(lines_starting_with(output, {"HI*"}), expected_hi + "\n");
    EXPECT_TRUE(x12check::IsWellFormedX12(output));
}

}  // namespace
}  // namespace profconv_test
