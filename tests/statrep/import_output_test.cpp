// Import mode end to end: the records written for each 277 or 277CA and import field
// specification, compared with the expected records under golden/, and the failures that
// replace them with the run's message.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/statrep/golden_support.h"
#include "tests/statrep/process_runner.h"
#include "tests/statrep/test_support.h"

namespace {

using statrep_test::Fixture;
using statrep_test::Golden;
using statrep_test::ReadFile;
using statrep_test::WithCrLf;
using statrep_test::WriteFile;

std::string SampleSpecification() { return ReadFile(std::string(STATREP_SAMPLES_DIR) + "/ANSI277.IMP"); }
std::string CaseSpecification() { return ReadFile(Fixture("import_cases.imp")); }
const std::string kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct ImportCase {
    const char* name;
    std::string input;                        // the 277 file's bytes
    std::optional<std::string> specification; // ANSI277.IMP's bytes; none: no such file
    int code;
    std::string golden;   // expected records (golden/<golden>); empty: an empty output file
    std::string message;  // with a nonzero code: the one line the output holds
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class ImportOutput : public ::testing::TestWithParam<ImportCase> {
protected:
    void SetUp() override {
        std::filesystem::create_directory(root_.file("run"));
        WriteFile(root_.file("run/RESPCODE.DBF"), statrep_test::DbaseHeader());
    }
    statrep_test::TempDir root_;
};

TEST_P(ImportOutput, WritesTheExpectedRecords) {
    const ImportCase& c = GetParam();
    WriteFile(root_.file("run/in.277"), c.input);
    if (c.specification) WriteFile(root_.file("run/ANSI277.IMP"), *c.specification);
    statrep_test::Outcome o = statrep_test::RunStatrepProcess(
        root_.file("run"), {"in.277", "out.txt", "/IMPORT"}, {{"XDG_CONFIG_HOME", root_.file("config")}},
        root_.file("stderr.txt"));
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.err, "");
    std::string expected;
    if (c.code != 0) {
        expected = c.message + "\r\n";
    } else if (!c.golden.empty()) {
        std::string golden = ReadFile(Golden(c.golden));
        ASSERT_FALSE(golden.empty());
        ASSERT_EQ(golden.find('\r'), std::string::npos) << "expected files use LF line ends";
        expected = WithCrLf(golden);
    }
    ASSERT_TRUE(statrep_test::Exists(root_.file("run/out.txt")));
    EXPECT_EQ(ReadFile(root_.file("run/out.txt")), expected);
}

std::string LoadFailed(const std::string& reason) {
    return "Input file 'in.277 is not a valid ANSI-277 file (" + reason +
           "). See ANSI277.ERR file for additional error information.";
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportOutput,
    ::testing::ValuesIn(std::vector<ImportCase>{
        // The bundled sample specification on the report fixtures.
        {"sample_one_claim", ReadFile(Fixture("report_one_claim.x12")), SampleSpecification(), 0,
         "import_sample_one_claim.txt", ""},
        {"sample_subscriber_patient", ReadFile(Fixture("report_subscriber_patient.x12")),
         SampleSpecification(), 0, "import_sample_subscriber_patient.txt", ""},
        {"sample_claims_and_sets", ReadFile(Fixture("report_claims_and_sets.x12")), SampleSpecification(),
         0, "import_sample_claims_and_sets.txt", ""},
        // Acknowledgements, and status responses above claim level, give no records.
        {"ack_277ca_gives_no_records", ReadFile(Fixture("report_277ca.x12")), SampleSpecification(), 0, "", ""},
        {"receiver_level_only", statrep_test::StatusFile(), SampleSpecification(), 0, "", ""},
        // Comment lines, status index, comma lists, blanks around loops and paths, a "|"
        // inside values; the same specification saved with CR LF (and a byte order mark)
        // loads the same.
        {"cases", ReadFile(Fixture("import_cases.x12")), CaseSpecification(), 0, "import_cases.txt", ""},
        {"cases_crlf", ReadFile(Fixture("import_cases.x12")), WithCrLf(CaseSpecification()), 0,
         "import_cases.txt", ""},
        {"cases_crlf_byte_order_mark", ReadFile(Fixture("import_cases.x12")),
         kUtf8ByteOrderMark + WithCrLf(CaseSpecification()), 0, "import_cases.txt", ""},
        {"empty_specification", ReadFile(Fixture("import_cases.x12")), std::string(), 0,
         "import_cases_empty_specification.txt", ""},
        {"comments_only_specification", ReadFile(Fixture("import_cases.x12")),
         std::string("! nothing but comments\r\n\r\n!\r\n"), 0, "import_cases_empty_specification.txt", ""},
        {"missing_specification", ReadFile(Fixture("import_cases.x12")), std::nullopt, 30, "",
         "Unable to load import field specification file."},
        {"recovery", ReadFile(Fixture("report_recovery.x12")), SampleSpecification(), 14, "",
         LoadFailed("response load failed - recovery attempted")},
        {"structure", ReadFile(Fixture("report_structure.x12")), SampleSpecification(), 12, "",
         LoadFailed("response load failed")},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
