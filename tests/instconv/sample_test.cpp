// The bundled institutional sample converted end to end: the whole 837 against its golden
// file, and the structure a reader of the sample expects from it.
#include <gtest/gtest.h>

#include <string>

#include "conversion_harness.h"
#include "x12_checker.h"

namespace instconv_test {
namespace {

using x12check::count_lines;

TEST(InstitutionalSample, ConvertsToItsGoldenInterchange) {
    std::string fixture = read_file(std::string(PROJECT_SOURCE_DIR) + "/samples/institutional.fixture");
    std::string lines = convert_and_compare_golden(fixture, "sample");
    ConversionResult result = convert_fixture(fixture);

    // Three claims of two billing providers in one transaction set.
    EXPECT_EQ(count_lines(x12check::lines_starting_with(result.output, {"CLM*"})), 3u);
    EXPECT_EQ(x12check::lines_starting_with(result.output, {"HL*1*", "HL*5*"}), "HL*1**20*1\nHL*5**20*1\n");
    EXPECT_EQ(count_lines(x12check::lines_starting_with(result.output, {"ST*"})), 1u);
    // The emergency visit is billed to the spouse's plan; the patient's own plan, which paid
    // first, is its other payer with the claim and line adjudication it reported.
    EXPECT_EQ(x12check::lines_starting_with(result.output, {"SBR*", "AMT*D*"}),
              "SBR*P*18*SM40017******16\nSBR*S**HPA55012******CI\nSBR*P*18*CMI88107******CI\nAMT*D*963.2\n"
              "SBR*P*18*******MB\n");
    EXPECT_EQ(count_lines(x12check::lines_starting_with(result.output, {"SVD*87726*"})), 3u);
    // The inpatient stay: ICD-10 qualifiers for a 2026 stay, the drug line's NDC.
    EXPECT_NE(lines.find("HI*ABK>K8010>>>>>>>Y\n"), std::string::npos);
    EXPECT_NE(lines.find("LIN**N4*00409488201\n"), std::string::npos);
}

}  // namespace
}  // namespace instconv_test
