// The built instconv program run in a scratch directory: every fatal condition of start-up
// and claim loading gives its exit code and exact message, and ANSI837.DAT is left absent,
// empty or holding what was written before the failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "conversion_harness.h"
#include "smoke_fixture.h"

namespace instconv_test {
namespace {

// A record of the given length: the number, blanks, and texts placed at 0-based offsets.
std::string record(const std::string& number, size_t length,
                   std::initializer_list<std::pair<size_t, std::string>> texts = {}) {
    std::string line(length, ' ');
    line.replace(0, number.size(), number);
    for (const auto& [offset, text] : texts) line.replace(offset, text.size(), text);
    return line + "\r\n";
}

std::string first_record(const std::string& version = "60") { return record("01", 400, {{190, version}}); }

// One 13-byte specification line: record number, field number, start, length, type.
std::string spec_line(const char* number, int field, int start, int length, char type) {
    char line[32];
    std::snprintf(line, sizeof line, "%.2s%02d%03d%03d%c\r\n", number, field, start, length, type);
    return line;
}

std::string small_spec() {
    return spec_line("01", 1, 0, 2, 'X') + spec_line("01", 42, 10, 6, 'X') + spec_line("20", 1, 0, 2, 'X') +
           spec_line("20", 3, 2, 10, 'X') + spec_line("30", 28, 20, 1, 'X');
}

void write_spec(const TempDirectory& d, const std::string& bytes, const std::string& version = "60") {
    write_file(d.file("emcspc" + version + ".dat"), bytes);
}

using test_support::OutputLeft;
using RunResult = test_support::ConversionResult;

RunResult run_converter(const TempDirectory& directory, const test_support::EnvironmentChanges& environment = {}) {
    return test_support::run_program(directory, INSTCONV_BINARY, environment);
}

struct ExitCase {
    const char* name;
    std::function<void(const TempDirectory&)> setup;
    int exit_code;
    std::string message;
    OutputLeft output;
    test_support::EnvironmentChanges environment = {};
};

const test_support::EnvironmentChanges kFailingAllocator = {{"LD_PRELOAD", FAILING_ALLOCATOR},
                                                            {"FAIL_ALLOCATIONS_ABOVE", "300000"}};

std::vector<ExitCase> exit_cases() {
    return {
        {"no_input", [](const TempDirectory&) {}, 6, "\n\n Input File not found\n\n Program Terminated\n",
         OutputLeft::kAbsent},
        {"output_cannot_be_opened",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record());
             std::filesystem::create_directory(d.file("ANSI837.DAT"));
         },
         8, "\n\n ANSI837.DAT Open Failed\n\n Program Terminated\n", OutputLeft::kWritten},
        {"first_record_not_01",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), record("02", 400, {{190, "60"}}));
             write_spec(d, small_spec());
         },
         2, "\n\n Input File is not an EMC file\n\n Program Terminated\n", OutputLeft::kEmpty},
        {"empty_input", [](const TempDirectory& d) { write_file(d.file("TRANS.DAT"), ""); }, 2,
         "\n\n Input File is not an EMC file\n\n Program Terminated\n", OutputLeft::kEmpty},
        {"version_without_specification",
         [](const TempDirectory& d) { write_file(d.file("TRANS.DAT"), first_record("99")); }, 10,
         "Unable to open EMC Record Specification\n  EMC Version 99 Not Supported", OutputLeft::kEmpty},
        {"version_with_path_character",
         [](const TempDirectory& d) {
             std::filesystem::create_directory(d.file("emcspc"));
             write_file(d.file("emcspc/x.dat"), small_spec());
             write_file(d.file("TRANS.DAT"), first_record("/x"));
         },
         10, "Unable to open EMC Record Specification\n  EMC Version /x Not Supported", OutputLeft::kEmpty},
        {"first_record_ends_before_version",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), record("01", 191, {{190, "6"}}));
             write_spec(d, small_spec(), "6 ");
         },
         10, "Unable to open EMC Record Specification\n  EMC Version 6  Not Supported", OutputLeft::kEmpty},
        {"specification_with_unknown_record",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record());
             write_spec(d, small_spec() + spec_line("47", 2, 3, 4, 'X'));
         },
         12, "\n\n Unsupported EMC Record Type: 47\n Program Terminated", OutputLeft::kEmpty},
        {"specification_field_number_out_of_range",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record());
             write_spec(d, small_spec() + "209901000 X\r\n");
         },
         12, "\n\n Invalid EMC Record Specification Line 6: 209901000 X\n Program Terminated", OutputLeft::kEmpty},
        {"specification_unreadable",
         [](const TempDirectory& d) {
#ifdef _WIN32
             GTEST_SKIP() << "Windows does not open a directory as a file, so there is no failing read to make";
#endif
             write_file(d.file("TRANS.DAT"), first_record());
             std::filesystem::create_directory(d.file("emcspc60.dat"));
         },
         14, "\n\n Abnormal Termination\nEMC Specification Read Failed\n\n", OutputLeft::kEmpty},
        {"blank_record",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("20", 20) + "\r\n");
             write_spec(d, small_spec());
         },
         20, "\n\n Blank Record ID on Input File\n Program Terminated", OutputLeft::kEmpty},
        {"record_too_long",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("20", 996));
             write_spec(d, small_spec());
         },
         18, "\n\n Input Record Length Overrun on ID 20 \n Program Terminated", OutputLeft::kEmpty},
        {"claim_table_overflow",
         [](const TempDirectory& d) {
             std::string input = first_record() + record("10", 40) + record("20", 40);
             for (int i = 0; i < 10000; ++i) input += record("50", 8);
             write_file(d.file("TRANS.DAT"), input);
             write_spec(d, small_spec());
         },
         16, "\n\n  EMC Claim Table Overflow\n  Program Terminated\n\n", OutputLeft::kEmpty},
        {"item_table_allocation_fails",
         [](const TempDirectory& d) {
             std::string input = first_record() + record("20", 12);
             for (int i = 0; i < 5000; ++i) input += "50\r\n";
             write_file(d.file("TRANS.DAT"), input);
             write_spec(d, small_spec());
         },
         32, "\n\n EMC Table Allocation Error\n Program Terminated\n\n", OutputLeft::kEmpty, kFailingAllocator},
        {"record_text_allocation_fails",
         [](const TempDirectory& d) {
             std::string input = first_record() + record("20", 12);
             for (int i = 0; i < 600; ++i) input += record("50", 990);
             write_file(d.file("TRANS.DAT"), input);
             write_spec(d, small_spec());
         },
         33, "\n\n Record Buffer Allocation Error\n Program Terminated\n\n", OutputLeft::kEmpty, kFailingAllocator},
        {"output_write_failure",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), trans_dat_for(smoke_fixture()));
             write_file(d.file("emcspc60.dat"), read_file(sample_spec_path()));
#ifdef _WIN32
             GTEST_SKIP() << "Windows has no /dev/full to make the writes of ANSI837.DAT fail";
#endif
             std::filesystem::create_symlink("/dev/full", d.file("ANSI837.DAT"));
         },
         8, "\n\n ANSI837.DAT Write Failed\n\n Program Terminated\n", OutputLeft::kWritten},
        {"input_without_claims",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("10", 40) + record("95", 10) + record("99", 10));
             write_spec(d, small_spec());
         },
         0, "", OutputLeft::kEmpty},
    };
}

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class InstconvExitCodeTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(InstconvExitCodeTest, ExitCodeMessageAndOutput) {
    const ExitCase& c = GetParam();
#ifdef CLAIMS_SANITIZED
    if (!c.environment.empty()) GTEST_SKIP() << "the sanitizers own the allocator this case replaces";
#endif
#ifdef _WIN32
    if (!c.environment.empty()) GTEST_SKIP() << "Windows has no LD_PRELOAD to replace the allocator of a run";
#endif
    TempDirectory directory;
    c.setup(directory);
    if (IsSkipped()) return;
    RunResult result = run_converter(directory, c.environment);
    test_support::expect_run_result(result, c.exit_code, c.message, c.output);
}

INSTANTIATE_TEST_SUITE_P(Program, InstconvExitCodeTest, ::testing::ValuesIn(exit_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A fatal record after a converted claim: the claim's segments stay in ANSI837.DAT.
TEST(InstconvExitCodeTest, WrittenClaimsStayInTheOutputWhenALaterRecordIsFatal) {
    TempDirectory directory;
    std::string input = trans_dat_for(smoke_fixture() + kSmokeClaim) + "\r\n";
    write_file(directory.file("TRANS.DAT"), input);
    write_file(directory.file("emcspc60.dat"), read_file(sample_spec_path()));
    RunResult result = run_converter(directory);
    ASSERT_EQ(result.exit_code, 20) << result.errors;
    EXPECT_EQ(result.output.rfind("ISA*", 0), 0u) << result.output;
    EXPECT_NE(result.output.find("~ST*837*000000001*005010X223"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("~SE*"), std::string::npos) << "nothing is closed after a fatal record";
}

// A record number instconv does not know is skipped and does not end the claim; a line
// whose first two characters are no number is skipped the same way.
TEST(InstconvExitCodeTest, UnsupportedAndUnreadableRecordNumbersAreSkipped) {
    TempDirectory directory;
    std::string with_skipped = trans_dat_for(smoke_fixture());
    size_t claim = with_skipped.find("\r\n25");
    ASSERT_NE(claim, std::string::npos);
    with_skipped.insert(claim + 2, "47 UNSUPPORTED\r\nXY NOT A NUMBER\r\n");
    write_file(directory.file("TRANS.DAT"), with_skipped);
    write_file(directory.file("emcspc60.dat"), read_file(sample_spec_path()));
    RunResult skipped = run_converter(directory);

    TempDirectory plain_directory;
    write_file(plain_directory.file("TRANS.DAT"), trans_dat_for(smoke_fixture()));
    write_file(plain_directory.file("emcspc60.dat"), read_file(sample_spec_path()));
    RunResult plain = run_converter(plain_directory);

    ASSERT_EQ(skipped.exit_code, 0) << skipped.errors;
    EXPECT_EQ(skipped.output, plain.output);
}

}  // namespace
}  // namespace instconv_test
