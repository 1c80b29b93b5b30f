// The built profconv program run in a scratch directory: every fatal condition of start-up
// and claim loading gives its exit code and exact message, and ANSI837.DAT is left absent,
// empty or holding what was written before the failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "conversion_harness.h"
#include "tests/tools/tiny_record_spec.h"

namespace profconv_test {
namespace {

using fixture_test::spec_line;

// A record of the given length: the ID, blanks, and texts placed at 0-based offsets.
std::string record(const std::string& id, size_t length, std::initializer_list<std::pair<size_t, std::string>> texts = {}) {
    std::string line(length, ' ');
    line.replace(0, id.size(), id);
    for (const auto& [offset, text] : texts) line.replace(offset, text.size(), text);
    return line + "\r\n";
}

std::string first_record(const std::string& version = "501") { return record("AA0", 460, {{245, version}}); }

std::string small_spec() {
    return spec_line("AA0", 1, 0, 3, 'X') + spec_line("AA0", 50, 10, 6, 'X') + spec_line("CA0", 1, 0, 3, 'X') +
           spec_line("CA0", 40, 20, 1, 'X') + spec_line("BA0", 1, 0, 3, 'X') + spec_line("BA0", 3, 5, 3, 'X');
}

using test_support::OutputLeft;
using RunResult = test_support::ConversionResult;

RunResult run_converter(const TempDirectory& directory, const test_support::EnvironmentChanges& environment = {}) {
    return test_support::run_program(directory, PROFCONV_BINARY, environment);
}

struct ExitCase {
    const char* name;
    std::function<void(const TempDirectory&)> setup;
    int exit_code;
    std::string message;
    OutputLeft output;
};

void write_spec(const TempDirectory& d, const std::string& bytes, const std::string& version = "501") {
    write_file(d.file("emcsp" + version + ".dat"), bytes);
}

// A claim that can be billed: a payer record and a service line.
const std::string kClaim =
    record("BA0", 40) + record("CA0", 40) + record("DA0", 20) + record("FA0", 20) + record("XA0", 10);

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
        {"first_record_not_aa0",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), record("AA1", 460, {{245, "501"}}));
             write_spec(d, small_spec());
         },
         2, "\n\n TRANS.DAT Input Invalid\n\n Program Terminated\n", OutputLeft::kEmpty},
        {"empty_input", [](const TempDirectory& d) { write_file(d.file("TRANS.DAT"), ""); }, 2,
         "\n\n TRANS.DAT Input Invalid\n\n Program Terminated\n", OutputLeft::kEmpty},
        {"version_without_specification",
         [](const TempDirectory& d) { write_file(d.file("TRANS.DAT"), first_record("999")); }, 10,
         "\n\nUnable to open EMC Record Specification\n  EMC Version 999 Not Supported", OutputLeft::kEmpty},
        {"version_with_path_characters",
         [](const TempDirectory& d) {
             std::filesystem::create_directory(d.file("emcsp"));
             write_file(d.file("emcsp/x1.dat"), small_spec());
             write_file(d.file("TRANS.DAT"), first_record("/x1"));
         },
         10, "\n\nUnable to open EMC Record Specification\n  EMC Version /x1 Not Supported", OutputLeft::kEmpty},
        {"first_record_ends_before_version",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), record("AA0", 246, {{245, "5"}}));
             write_spec(d, small_spec(), "5  ");
         },
         10, "\n\nUnable to open EMC Record Specification\n  EMC Version 5   Not Supported", OutputLeft::kEmpty},
        {"specification_with_unknown_record",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record());
             write_spec(d, small_spec() + spec_line("QQ0", 2, 3, 4, 'X'));
         },
         12, "\n\n Unsupported EMC Record Type: QQ0\n Program Terminated", OutputLeft::kEmpty},
        {"specification_field_number_out_of_range",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record());
             write_spec(d, small_spec() + "CA099 010005X\r\n");
         },
         12, "\n\n Invalid EMC Record Specification Line 7: CA099 010005X\n Program Terminated", OutputLeft::kEmpty},
        {"specification_unreadable",
         [](const TempDirectory& d) {
#ifdef _WIN32
             GTEST_SKIP() << "Windows does not open a directory as a file, so there is no failing read to make";
#endif
             write_file(d.file("TRANS.DAT"), first_record());
             std::filesystem::create_directory(d.file("emcsp501.dat"));
         },
         14, "\n\n Abnormal Termination\nEMC Specification Read Failed\n\n", OutputLeft::kEmpty},
        {"unsupported_input_record",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("QQ9", 20));
             write_spec(d, small_spec());
         },
         12, "\n\n Unsupported EMC Record Type: QQ9\n Program Terminated", OutputLeft::kEmpty},
        {"blank_record_id",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("   ", 20));
             write_spec(d, small_spec());
         },
         20, "\n\n Blank Record ID on Input File\n Program Terminated", OutputLeft::kEmpty},
        {"record_too_long",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("CA0", 995));
             write_spec(d, small_spec());
         },
         18, "\n\n Input Record Length Overrun on ID CA0\n Program Terminated", OutputLeft::kEmpty},
        {"claim_table_overflow",
         [](const TempDirectory& d) {
             std::string input = first_record() + record("BA0", 40) + record("CA0", 40);
             for (int i = 0; i < 3000; ++i) input += record("FA0", 20);
             write_file(d.file("TRANS.DAT"), input);
             write_spec(d, small_spec());
         },
         16, "\n\n  EMC Claim Table Overflow\n  Program Terminated\n\n", OutputLeft::kEmpty},
        {"output_write_failure",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + kClaim);
             write_spec(d, small_spec());
#ifdef _WIN32
             GTEST_SKIP() << "Windows has no /dev/full to make the writes of ANSI837.DAT fail";
#endif
             std::filesystem::create_symlink("/dev/full", d.file("ANSI837.DAT"));
         },
         8, "\n\n ANSI837.DAT Write Failed\n\n Program Terminated\n", OutputLeft::kWritten},
        {"input_without_claims",
         [](const TempDirectory& d) {
             write_file(d.file("TRANS.DAT"), first_record() + record("BA0", 40) + record("YA0", 10));
             write_spec(d, small_spec());
         },
         0, "", OutputLeft::kEmpty},
    };
}

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitCodeTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodeTest, ExitCodeMessageAndOutput) {
    const ExitCase& c = GetParam();
    TempDirectory directory;
    c.setup(directory);
    if (IsSkipped()) return;
    RunResult result = run_converter(directory);
    test_support::expect_run_result(result, c.exit_code, c.message, c.output);
}

INSTANTIATE_TEST_SUITE_P(Program, ExitCodeTest, ::testing::ValuesIn(exit_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitCodeTest, WrittenClaimsStayInTheOutputWhenALaterRecordIsFatal) {
    TempDirectory directory;
    write_file(directory.file("TRANS.DAT"), first_record() + kClaim + record("CA0", 40) + record("QQ9", 20));
    write_spec(directory, small_spec());
    RunResult result = run_converter(directory);
    ASSERT_EQ(result.exit_code, 12);
    EXPECT_EQ(result.output.rfind("ISA*", 0), 0u) << result.output;
    EXPECT_NE(result.output.find("~ST*837*000000001"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace profconv_test
