// The bundled sample input (samples/trans.fixture) through the claim-level loops: every
// claim gets its subscriber level, a patient level when the patient is not the subscriber,
// its CLM and, for the professional claims, its diagnoses; the output is well formed. The
// family practice's equipment line carries its certification and condition segments.
#include <gtest/gtest.h>

#include <string>

#include "claim_loop_fixtures.h"
#include "conversion_harness.h"
#include "x12_checker.h"

namespace profconv_test {
namespace {

using x12check::count_lines;

TEST(SampleClaims, EveryClaimHasItsSubscriberPatientAndClaimHead) {
    ConversionResult result = convert_fixture(read_file(std::string(PROJECT_SOURCE_DIR) + "/samples/trans.fixture"));
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));

    // Eight claims; three patients (relationships 19, 01, 19) are not the subscriber.
    EXPECT_EQ(count_lines(lines_starting_with(result.output, {"CLM*"})), 8u);
    std::string hierarchy = lines_starting_with(result.output, {"HL*"});
    size_t subscribers = 0, patients = 0;
    for (size_t at = 0; (at = hierarchy.find("*22*", at)) != std::string::npos; ++at) ++subscribers;
    for (size_t at = 0; (at = hierarchy.find("*23*", at)) != std::string::npos; ++at) ++patients;
    EXPECT_EQ(subscribers, 8u);
    EXPECT_EQ(patients, 3u);
    EXPECT_EQ(count_lines(lines_starting_with(result.output, {"PAT*"})), 3u);
    // The six professional claims carry diagnosis codes, ICD-10 for their 2024 visits; the
    // two dental claims none.
    EXPECT_EQ(lines_starting_with(result.output, {"HI*"}),
              "HI*ABK>J029*ABF>R509\nHI*ABK>E119*ABF>I10\nHI*ABK>M5450*ABF>M6283\nHI*ABK>J441*ABF>R0602\n"
              "HI*ABK>S134XXA*ABF>M542\nHI*ABK>M1711\n");
}

// The nebulizer line: a monthly rental (SV5 with the rental price, the purchase price and
// the rental unit price indicator that the guide requires with it), an initial certificate
// for twelve months (CR3), "on file" answered yes (one CRC 09), its therapy start date. No
// other line of the sample has ambulance, spinal, equipment or oxygen data, so these are
// the sample's only line certification and condition segments.
TEST(SampleClaims, EquipmentLineCarriesItsCertificationAndConditions) {
    ConversionResult result = convert_fixture(read_file(std::string(PROJECT_SOURCE_DIR) + "/samples/trans.fixture"));
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    const std::string equipment_line =
        "LX*3\nSV1*HC>E0570>RR*19*UN*1*12**1\nSV5*HC>E0570*DA*365*19*95*4\nCR3*I*MO*12\nCRC*09*Y*38\n"
        "DTP*472*D8*20240308\nDTP*463*D8*20240308\n";
    EXPECT_NE(output_lines(result.output).find(equipment_line), std::string::npos) << output_lines(result.output);
    EXPECT_EQ(lines_starting_with(result.output, {"CR1*", "CR2*", "CR3*", "CR5*", "CRC*"}),
              "CR3*I*MO*12\nCRC*09*Y*38\n");
}

}  // namespace
}  // namespace profconv_test
