// A claim with lines of records 50, 60 and 61 converted under 5010 and 4010 and compared
// with its golden files: two lines packed into one record 50 with their paperwork, line
// provider and adjudication, a drug line of record 60 with its description, adjudication
// and adjustments, and a record 61 line with its own paperwork and drug data.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "line_fixtures.h"

namespace instconv_test {
namespace {

const char* const kLineRecords =
    "50 | 4=0450 | 5=000015000 | 7=00000015000 | 8=00000002000 | 32=UN | 36=99283 | 38=25 | 42=20260105 "
    "| 72=LINE-0001 | 76=00000000150 | 84=00000010 "
    "| 11=0120 | 12=000000000 | 14=00000120000 | 33=DA | 49=20260105 | 65=20260108 | 69=20260104 | 85=00000030\n"
    "55 | 4=PWK | 5=OZ | 6=BM | 9=ATT-0001\n"
    "54 | 4=RNDL | 5=1497758544 | 6=XX\n"
    "53 | 12=LINDQVIST | 13=MARTA\n"
    "58 | 5=1 | 6=NRHP2 | 7=0450 | 8=99283 | 14=00000012000 | 15=0000001000 | 17=20260120 | 19=00000003000\n"
    "59 | 5=1 | 7=CO | 8=45 | 9=00000001000 | 11=PR | 12=2 | 13=00000002000\n"
    "60 | 4=0250 | 5=J3420 | 9=00000002500 | 12=20260105 | 37=F2 | 40=HC | 49=000002500 | 52=LINE-0003 "
    "| 58=00000000050 | 61=00000010\n"
    "66 | 4=00002143380 | 5=0000012500 | 6=0000001000 | 7=ML | 8=RX12345 | 10=VITAMIN B12 INJECTION\n"
    "68 | 5=1 | 6=NRHP2 | 7=0250 | 8=J3420 | 14=00000002000 | 15=0000001000 | 17=20260120 | 19=00000000500\n"
    "69 | 5=1 | 7=CO | 8=45 | 9=00000000500 | 10=0000001000\n"
    "61 | 4=0636 | 5=J1100 | 6=JW | 9=20260106 | 10=00000001200 | 46=00000000 | 64=00000020\n"
    "65 | 4=PWK | 5=77 | 6=EL\n"
    "66 | 4=12345678901 | 6=0000002000 | 9=VY | 8=LINK-22\n";

TEST(ServiceLinesGolden, LinesOfRecords50_60And61Under5010) {
    std::string lines = convert_and_compare_golden(line_fixture("005010", kLineRecords), "service_lines_5010");
    EXPECT_NE(lines.find("LX*4\n"), std::string::npos);
    EXPECT_EQ(lines.find("LX*5\n"), std::string::npos);
}

TEST(ServiceLinesGolden, LinesOfRecords50_60And61Under4010) {
    convert_and_compare_golden(line_fixture("004010", kLineRecords), "service_lines_4010");
}

}  // namespace
}  // namespace instconv_test
