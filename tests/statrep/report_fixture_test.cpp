// Report mode end to end: each 277 or 277CA fixture is run through the built program and
// its report (and its ANSI277.ERR, where the run writes one) compared byte for byte with the
// expected text under golden/. The expected files are kept with LF line ends; the report's
// lines end in CR LF.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/statrep/golden_support.h"
#include "tests/statrep/process_runner.h"
#include "tests/statrep/test_support.h"

namespace {

using statrep_test::Exists;
using statrep_test::ReadFile;
using statrep_test::WithCrLf;
using statrep_test::WriteFile;

std::string Golden(const std::string& name) { return std::string(STATREP_GOLDEN_DIR) + "/" + name; }

struct ReportCase {
    const char* name;   // fixtures/<name>.x12, golden/<name>.txt and, with an error report, .err
    int code;
    bool error_report;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportFixture : public ::testing::TestWithParam<ReportCase> {
protected:
    void SetUp() override {
        std::filesystem::create_directory(root_.file("run"));
        WriteFile(root_.file("run/RESPCODE.DBF"), statrep_test::DbaseHeader());
    }
    statrep_test::TempDir root_;
};

TEST_P(ReportFixture, MatchesTheExpectedReport) {
    const ReportCase& c = GetParam();
    WriteFile(root_.file("run/in.277"), ReadFile(statrep_test::Fixture(std::string(c.name) + ".x12")));
    statrep_test::Outcome o = statrep_test::RunStatrepProcess(
        root_.file("run"), {"in.277", "out.txt"}, {{"XDG_CONFIG_HOME", root_.file("config")}},
        root_.file("stderr.txt"));
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.err, "");

    std::string expected = ReadFile(Golden(std::string(c.name) + ".txt"));
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(expected.find('\r'), std::string::npos) << "expected files use LF line ends";
    EXPECT_EQ(ReadFile(root_.file("run/out.txt")), WithCrLf(expected));

    std::string error_report = root_.file("run/ANSI277.ERR");
    if (c.error_report) {
        EXPECT_EQ(ReadFile(error_report), WithCrLf(ReadFile(Golden(std::string(c.name) + ".err"))));
    } else {
        EXPECT_FALSE(Exists(error_report));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Report, ReportFixture,
    ::testing::ValuesIn(std::vector<ReportCase>{
        {"report_one_claim", 0, false},
        {"report_claims_and_sets", 0, false},
        {"report_subscriber_patient", 0, false},
        {"report_receiver_provider", 0, false},
        {"report_277ca", 0, false},
        {"report_recovery", 14, true},
        {"report_structure", 12, true},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
