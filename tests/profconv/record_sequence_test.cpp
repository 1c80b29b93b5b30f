// The built profconv program on damaged TRANS.DAT files: records out of sequence and claims
// that cannot be billed end the run with exit code 12 and their message, and the claims
// converted before the damage stay in ANSI837.DAT while the damaged claim is never written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "claim_loop_fixtures.h"
#include "conversion_harness.h"
#include "damaged_input.h"

namespace profconv_test {
namespace {

// The file and batch header take input lines 1 to 3; each claim below takes four lines.
const std::string kHeader = file_and_batch_header("005010");

std::string claim(const std::string& control_number) {
    return "CA0 | 3=" + control_number + " | 8=19700101 | 9=F | 31=1\n" +
           "DA0 | 2=01 | 4=P | 17=18 | 35=CI | 36=DOE | 37=JANE\n" + "FA0 | 5=20260105 | 9=99213 | 78=99213\n" +
           "XA0 | 24=00000005000\n";
}

const std::string kPayerAndLine = "DA0 | 2=01 | 4=P | 17=18 | 36=ROE\nFA0 | 5=20260106 | 9=99214\n";

using test_support::DamagedInputCase;
using test_support::out_of_sequence_message;

std::vector<DamagedInputCase> sequence_cases() {
    return {
        // The records of a claim whose CA0 is missing follow the previous claim's XA0.
        {"claim_header_missing",
         kHeader + claim("A1") + claim("B1") + kPayerAndLine + "XA0\n",
         12,
         out_of_sequence_message("DA0", 12),
         {"A1"}},
        {"line_before_the_first_claim_header",
         kHeader + "FA0 | 5=20260105 | 9=99213\nCA0 | 3=A1\nDA0 | 2=01 | 4=P\nXA0\n",
         12,
         out_of_sequence_message("FA0", 4),
         {}},
        {"line_before_a_later_claim_header",
         kHeader + claim("A1") + claim("B1") + "FA0 | 5=20260105 | 9=99213\n" + claim("C1"),
         12,
         out_of_sequence_message("FA0", 12),
         {"A1"}},
        {"file_header_inside_a_claim",
         kHeader + claim("A1") + "CA0 | 3=B1\nDA0 | 2=01 | 4=P\n" + kHeader + "FA0 | 9=99213\nXA0\n",
         12,
         out_of_sequence_message("AA0", 10),
         {"A1"}},
        {"batch_header_inside_a_claim",
         kHeader + claim("A1") + "CA0 | 3=B1\nDA0 | 2=01 | 4=P\nBA0 | 35=111223333\nFA0 | 9=99213\nXA0\n",
         12,
         out_of_sequence_message("BA0", 10),
         {"A1"}},
        {"batch_header_after_a_claim_without_its_trailer",
         kHeader + claim("A1") + "CA0 | 3=B1\n" + kPayerAndLine + "BA0 | 35=111223333\n",
         12,
         out_of_sequence_message("BA0", 11),
         {"A1"}},
        {"payer_child_without_payer",
         kHeader + claim("A1") + "CA0 | 3=B1\nDA1 | 7=TN\n" + kPayerAndLine + "XA0\n",
         12,
         out_of_sequence_message("DA1", 9),
         {"A1"}},
        {"line_child_without_line",
         kHeader + claim("A1") + "CA0 | 3=B1\nDA0 | 2=01 | 4=P\nFB1 | 36=SMITH\nFA0 | 9=99213\nXA0\n",
         12,
         out_of_sequence_message("FB1", 10),
         {"A1"}},
        {"claim_record_after_the_batch_trailer",
         kHeader + claim("A1") + "YA0\nEA0 | 13=Y\n",
         12,
         out_of_sequence_message("EA0", 9),
         {}},
        // CLM01 is CA0 field 41 when present: the message names the same value.
        {"claim_without_service_lines",
         kHeader + claim("A1") + "CA0 | 3=OTHER | 41=PCN-B2\nDA0 | 2=01 | 4=P\nXA0\n" + claim("C1"),
         12,
         "\n\n Claim Without Service Lines: Patient Control Number PCN-B2\n Program Terminated",
         {"A1"}},
        {"first_claim_without_payer",
         kHeader + "CA0 | 3=A1\nFA0 | 9=99213\nXA0\n" + claim("B1"),
         12,
         "\n\n Claim Without Payer Record: Patient Control Number A1\n Program Terminated",
         {}},
        {"last_claim_without_payer",
         kHeader + claim("A1") + "CA0 | 3=B1\nFA0 | 9=99213\nXA0\nYA0\nZA0\n",
         12,
         "\n\n Claim Without Payer Record: Patient Control Number B1\n Program Terminated",
         {"A1"}},
        // In order: a claim without its XA0 ends at the next CA0 or at the batch trailer, and
        // the trailers may stand outside any claim.
        {"missing_claim_trailers_are_tolerated",
         kHeader + "CA0 | 3=A1\n" + kPayerAndLine + claim("B1") + "YA0\n" + "BA0 | 35=111223333\nCA0 | 3=C1\n" +
             kPayerAndLine + "YA0\nZA0\n",
         0,
         "",
         {"A1", "B1", "C1"}},
    };
}

class RecordSequenceTest : public ::testing::TestWithParam<DamagedInputCase> {};

TEST_P(RecordSequenceTest, ExitCodeMessageAndClaimsWritten) {
    const DamagedInputCase& c = GetParam();
    test_support::expect_damaged_input_result(
        test_support::run_program_on(PROFCONV_BINARY, trans_dat_for(c.records), "emcsp501.dat",
                                     read_file(sample_spec_path())),
        c);
}

INSTANTIATE_TEST_SUITE_P(Program, RecordSequenceTest, ::testing::ValuesIn(sequence_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace profconv_test
