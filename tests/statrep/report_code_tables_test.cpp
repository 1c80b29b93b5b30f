// Report mode end to end with real dBASE code tables: a fixture run with tables the test
// writes itself (ICD.DBF left out), and the bundled sample 277 with the sample code tables
// of the build. Reports are compared byte for byte with the expected texts under golden/
// (kept with LF line ends; the report's lines end in CR LF).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/statrep/dbase_test_fixture.h"
#include "tests/statrep/golden_support.h"
#include "tests/statrep/process_runner.h"
#include "tests/statrep/test_support.h"

namespace {

using statrep_test::ReadFile;
using statrep_test::WriteDbaseTable;
using statrep_test::WithCrLf;
using statrep_test::WriteFile;

class ReportWithCodeTables : public ::testing::Test {
protected:
    ReportWithCodeTables() {
        std::filesystem::create_directories(root_.file("run"));
        std::filesystem::create_directories(root_.file("tables"));
        std::filesystem::create_directories(root_.file("config/Corvantis"));
    }

    // Runs statrep on `input` with the data directory `tables` and compares the report.
    void expect_report(const std::string& input, const std::string& tables, const std::string& golden) {
        WriteFile(root_.file("config/Corvantis/Quillfold.ini"), "[General]\nDataDirectory=" + tables + "\n");
        WriteFile(root_.file("run/in.277"), ReadFile(input));
        statrep_test::Outcome o = statrep_test::RunStatrepProcess(
            root_.file("run"), {"in.277", "out.txt"}, {{"XDG_CONFIG_HOME", root_.file("config")}},
            root_.file("stderr.txt"));
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.err, "");
        std::string expected = ReadFile(std::string(STATREP_GOLDEN_DIR) + "/" + golden);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(ReadFile(root_.file("run/out.txt")), WithCrLf(expected));
    }

    statrep_test::TempDir root_;
};

// Repeated STC values, STC10 and STC11, an "RX" status, action texts, payment lines,
// modifiers in the first and fourth positions, unknown qualifiers, a missing ICD.DBF, a
// deleted record, and a description longer than the report's width.
TEST_F(ReportWithCodeTables, StatusAndServiceLineBlocks) {
    std::string tables = root_.file("tables/");
    WriteDbaseTable(tables + "RESPCODE.DBF", {{"SRC_TYPE", 1}, {"SRC_CODE", 8}, {"SRC_DESC", 200}},
                    {
                        {{"C", "A1", "Acknowledged as received."}},
                        {{"C", "A2", "Acknowledged and accepted for processing."}},
                        {{"C", "A3", "Acknowledged and returned as unprocessable."}},
                        {{"C", "A7", "Acknowledged and rejected for invalid information."}},
                        {{"C", "F1", "Finalized and paid."}},
                        {{"C", "F2", "Finalized and denied."}},
                        {{"C", "P1", "Pending: in process."}, true},
                        {{"S", "19", "The entity named received the claim."}},
                        {{"S", "20", "Accepted for processing."}},
                        {{"S", "21", "Information is missing or invalid; the entity and further codes tell which "
                                     "part of the claim, and the payer expects a corrected claim from the "
                                     "provider that sent it."}},
                        {{"S", "24", "The entity is not approved to send claims electronically."}},
                        {{"S", "65", "Paid."}},
                        {{"S", "454", "The procedure code of the services given."}},
                        {{"S", "562", "The national provider identifier of the entity."}},
                        {{"E", "85", "The provider that sent the bill."}},
                        {{"E", "PR", "The payer."}},
                        {{"E", "QC", "The patient."}},
                        {{"L", "HC", "Codes of the healthcare common procedure coding system."}},
                        {{"L", "NU", "Codes of the uniform billing revenue code list."}},
                    });
    WriteDbaseTable(tables + "HCPCS.DBF", {{"HCPCS_CODE", 5}, {"HCPCS_DESC", 60}},
                    {{{"99214", "Established patient office visit, moderate decisions."}}});
    WriteDbaseTable(tables + "MOD.DBF", {{"MOD_CODE", 2}, {"MOD_DESC", 60}},
                    {{{"25", "Separate visit on the day of a procedure."}}, {{"59", "Distinct service."}}});
    WriteDbaseTable(tables + "REVCODE.DBF", {{"REV_CODE", 4}, {"REV_DESC", 60}},
                    {{{"0450", "Emergency room, general."}}});
    expect_report(statrep_test::Fixture("report_status_blocks.x12"), tables, "report_status_blocks.txt");
}

// A status response code table whose descriptions hold a line feed, a carriage return and a
// NUL (a damaged table): the report's lines still all end in CR LF, each damaged byte read
// as a blank.
TEST_F(ReportWithCodeTables, DamagedDescriptionsKeepTheReportLines) {
    std::string tables = root_.file("tables/");
    WriteDbaseTable(tables + "RESPCODE.DBF", {{"SRC_TYPE", 1}, {"SRC_CODE", 8}, {"SRC_DESC", 40}},
                    {{{"C", "F1", "Finalized_LF and paid."}}, {{"S", "65", "Paid_CR in_NUL full."}}});
    statrep_test::OverwriteInFile(tables + "RESPCODE.DBF", "_LF", "\n  ");
    statrep_test::OverwriteInFile(tables + "RESPCODE.DBF", "_CR", "\r\n ");
    statrep_test::OverwriteInFile(tables + "RESPCODE.DBF", "_NUL", std::string("\0\0\0\0", 4));
    WriteFile(root_.file("config/Corvantis/Quillfold.ini"), "[General]\nDataDirectory=" + tables + "\n");
    WriteFile(root_.file("run/in.277"), ReadFile(statrep_test::Fixture("report_one_claim.x12")));
    statrep_test::Outcome o = statrep_test::RunStatrepProcess(
        root_.file("run"), {"in.277", "out.txt"}, {{"XDG_CONFIG_HOME", root_.file("config")}},
        root_.file("stderr.txt"));
    ASSERT_EQ(o.code, 0);
    const std::string report = ReadFile(root_.file("run/out.txt"));
    EXPECT_NE(report.find("\r\n  Category:  F1 - Finalized    and paid.\r\n"), std::string::npos);
    EXPECT_NE(report.find("\r\n  Status:    65 - Paid    in     full.\r\n"), std::string::npos);
    EXPECT_EQ(report.find('\0'), std::string::npos);
    for (std::size_t at = 0; (at = report.find_first_of("\r\n", at)) != std::string::npos; at += 2) {
        ASSERT_EQ(report.compare(at, 2, "\r\n"), 0) << "a line break that is no CR LF at byte " << at;
    }
}

// The README's run: the bundled sample 277 with the sample code tables.
TEST_F(ReportWithCodeTables, BundledSampleWithSampleTables) {
    expect_report(std::string(SAMPLES_DIR) + "/claim_status.277", SAMPLE_CODE_TABLES_BUILD_DIR,
                  "sample_claim_status.txt");
}

}  // namespace
