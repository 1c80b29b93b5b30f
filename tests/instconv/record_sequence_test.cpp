// The built instconv program on damaged TRANS.DAT files: records out of sequence and claims
// that cannot be billed end the run with exit code 12 and their message, and the claims
// converted before the damage stay in ANSI837.DAT while the damaged claim is never written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion_harness.h"
#include "damaged_input.h"
#include "smoke_fixture.h"

namespace instconv_test {
namespace {

// The file and batch header take input lines 1 to 4; each claim below takes five lines.
const std::string kHeader = kSmokeFileHeader + kSmokeBatch;

const std::string kPayer = "30 | 2=01 | 18=18 | 28=Y | 29=NRHP1 | 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR\n";
const std::string kLine = "50 | 4=0450 | 7=00000015000 | 36=99283 | 42=20260105 | 84=00000010\n";

std::string claim(const std::string& control_number) {
    return "20 | 3=" + control_number + " | 7=F | 8=19700412 | 19=20260105 | 28=O\n" + kPayer + "40 | 4=131\n" + kLine +
           "90 | 13=00000015000\n";
}

using test_support::DamagedInputCase;
using test_support::out_of_sequence_message;

std::vector<DamagedInputCase> sequence_cases() {
    return {
        // The records of a claim whose record 20 is missing follow the previous claim's 90.
        {"claim_record_missing",
         kHeader + claim("A1") + claim("B1") + kPayer + kLine + "90\n",
         12,
         out_of_sequence_message("30", 15),
         {"A1"}},
        {"line_before_the_first_claim_record", kHeader + kLine + claim("A1"), 12, out_of_sequence_message("50", 5), {}},
        // A skipped line still counts in the line number.
        {"line_before_a_later_claim_record",
         kHeader + claim("A1") + claim("B1") + "RAW 47 SKIPPED\n" + kLine + claim("C1"),
         12,
         out_of_sequence_message("50", 16),
         {"A1"}},
        {"file_header_inside_a_claim",
         kHeader + claim("A1") + "20 | 3=B1\n" + kPayer + kSmokeFileHeader + kLine + "90\n",
         12,
         out_of_sequence_message("01", 12),
         {"A1"}},
        {"batch_header_inside_a_claim",
         kHeader + claim("A1") + "20 | 3=B1\n" + kPayer + kSmokeBatch + kLine + "90\n",
         12,
         out_of_sequence_message("10", 12),
         {"A1"}},
        {"payer_child_without_payer",
         kHeader + claim("A1") + "20 | 3=B1\n31 | 7=NM\n" + kPayer + kLine + "90\n",
         12,
         out_of_sequence_message("31", 11),
         {"A1"}},
        {"line_child_without_line",
         kHeader + claim("A1") + "20 | 3=B1\n" + kPayer + "53 | 4=X\n" + kLine + "90\n",
         12,
         out_of_sequence_message("53", 12),
         {"A1"}},
        {"claim_record_after_the_batch_trailer",
         kHeader + claim("A1") + "95\n40 | 4=131\n",
         12,
         out_of_sequence_message("40", 11),
         {}},
        {"claim_without_service_lines",
         kHeader + claim("A1") + "20 | 3=PCN-B2\n" + kPayer + "90\n" + claim("C1"),
         12,
         "\n\n Claim Without Service Lines: Patient Control Number PCN-B2\n Program Terminated",
         {"A1"}},
        {"first_claim_without_payer",
         kHeader + "20 | 3=A1\n" + kLine + "90\n" + claim("B1"),
         12,
         "\n\n Claim Without Payer Record: Patient Control Number A1\n Program Terminated",
         {}},
        // A line record of another kind (60) is a service line as much as a 50.
        {"last_claim_without_payer",
         kHeader + claim("A1") + "20 | 3=B1\n60 | 4=0300\n90\n95\n99\n",
         12,
         "\n\n Claim Without Payer Record: Patient Control Number B1\n Program Terminated",
         {"A1"}},
        // In order: a claim without its 90 ends at the next 20 or at the batch trailer, the
        // trailers may stand outside any claim, and a record 91 goes where it stands.
        {"missing_claim_trailers_are_tolerated",
         kHeader + "20 | 3=A1\n" + kPayer + kLine + claim("B1") + "91\n95\n" + kSmokeBatch + "20 | 3=C1\n" + kPayer +
             "60 | 4=0300\n95\n99\n",
         0,
         "",
         {"A1", "B1", "C1"}},
    };
}

class InstconvRecordSequenceTest : public ::testing::TestWithParam<DamagedInputCase> {};

TEST_P(InstconvRecordSequenceTest, ExitCodeMessageAndClaimsWritten) {
    const DamagedInputCase& c = GetParam();
    test_support::expect_damaged_input_result(
        test_support::run_program_on(INSTCONV_BINARY, trans_dat_for(c.records), "emcspc60.dat",
                                     read_file(sample_spec_path())),
        c);
}

INSTANTIATE_TEST_SUITE_P(Program, InstconvRecordSequenceTest, ::testing::ValuesIn(sequence_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace instconv_test
