// Line certification and condition segments (CR1, CR2, CR3, CR5, CRC) and loop 2440
// (LQ, FRM) end to end, under 5010 and 4010: the line's ambulance and spinal records are
// compared column by column with the ones loop 2300 reported; each output is compared
// with its golden file and checked as X12.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "golden_conversion.h"

namespace profconv_test {
namespace {

// Line 1 holds the claim's ambulance and spinal records (nothing repeated at line level)
// and a hospice employee answer "N". Line 2: the same ambulance data, CR1 forced by FB0
// field 49; a spinal record that differs in column 75. Line 3: another patient weight
// (columns 40-42) and every ambulance condition "Y". Line 4: differs only in the
// transport code, column 44 (a line CR1 under 4010 only). Line 5: an equipment
// certificate of form "04.03C" with a "D" answer sent as "W", a text answer and whole
// numbers. Line 6: oxygen data only: the oxygen form, its certification and conditions,
// and a GX0 field 27 of two characters whose third answer is absent.
const char* const kClaim = R"(
CA0 | 3=CR100 | 8=19600101 | 9=M | 14=IL | 15=62704 | 31=1 | 69=9 ELM ST | 71=SPRINGFIELD
DA0 | 2=01 | 4=P | 15=Y | 17=18 | 23=M | 24=19600101 | 33=PAYA | 35=MB | 36=OWENS | 37=PAT | 40=PAYER A | 44=MA1
EA0 | 13=Y | 37=Y | 65=J029
FA0 | 5=20260105 | 7=41 | 9=A0428 | 40=N | 84=0000100 | 87=00000030000 | 88=1
GA0 | 5=150 | 6=Y | 7=A | 10=N | 15=A | 17=012.0 | 18=HOME | 19=HOSPITAL | 20=" ROUND TRIP" | 26=Y
GC0 | 11=A | 14=SUBLUXATION OF THE LUMBAR SPINE WITH MARKED RESTRICTION OF MOVEMENT AND PAIN, SEEN ON X-RAYS | 15=Y
FA0 | 5=20260105 | 7=41 | 9=A0425 | 84=0000100 | 87=00000001000 | 88=1
FB0 | 49=Y
GA0 | 5=150 | 6=Y | 7=A | 10=N | 15=A | 17=012.0 | 18=HOME | 19=HOSPITAL | 20=" ROUND TRIP" | 26=Y
GC0 | 11=M | 14=SUBLUXATION OF THE LUMBAR SPINE WITH MARKED RESTRICTION OF MOVEMENT AND PAIN, SEEN ON X-RAYS | 15=Y
FA0 | 5=20260106 | 7=41 | 9=A0428 | 84=0000100 | 87=00000030000 | 88=1
GA0 | 5=200 | 6=Y | 7=A | 8=Y | 9=Y | 10=Y | 11=Y | 12=Y | 13=Y | 14=Y | 15=A | 16=Y | 17=0 | 18=HOME | 19=HOSPITAL | 20=" ROUND TRIP" | 24=Y | 26=Y
FA0 | 5=20260107 | 7=41 | 9=A0428 | 84=0000100 | 87=00000030000 | 88=1
GA0 | 5=150 | 6=Y | 7=B | 10=N | 15=A | 17=012.0 | 18=HOME | 19=HOSPITAL | 20=" ROUND TRIP" | 26=Y
FA0 | 5=20260108 | 7=12 | 9=E0260 | 84=0000100 | 87=00000020000 | 88=1
GU0 | 4=2 | 6=Y | 21=006 | 24=N | 31=Y | 32=D | 33=SOME TEXT | 62=3 | 63=0 | 73=04.03C
FA0 | 5=20260108 | 7=12 | 9=E1390 | 84=0000100 | 87=00000020000 | 88=1
GX0 | 4=1 | 5=D | 6=012 | 14=00025 | 17=0650 | 18=0000 | 19=20260110 | 20=2 | 22=0655 | 23=0880 | 24=20260111 | 26=1 | 27=YN | 35=Y
XA0 | 24=00000131000
)";

TEST(LineCertification, CertificationsAndFormsUnder5010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("005010") + kClaim, "line_certification_5010");
}

TEST(LineCertification, CertificationsAndFormsUnder4010MatchGolden) {
    convert_and_compare_golden(file_and_batch_header("004010") + kClaim, "line_certification_4010");
}

}  // namespace
}  // namespace profconv_test
