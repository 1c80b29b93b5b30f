// The runner and the check of the damaged-input tables.
#include "damaged_input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "x12_checker.h"

namespace test_support {

std::string out_of_sequence_message(const std::string& record_id, int line) {
    return "\n\n EMC Record Out of Sequence: " + record_id + " on Input Line " + std::to_string(line) +
           "\n Program Terminated";
}

ConversionResult run_program_on(const std::string& program, const std::string& trans_dat, const std::string& spec_name,
                                const std::string& spec_bytes) {
    TempDirectory directory;
    write_file(directory.file("TRANS.DAT"), trans_dat);
    write_file(directory.file(spec_name), spec_bytes);
    return run_program(directory, program);
}

void expect_damaged_input_result(const ConversionResult& result, const DamagedInputCase& c) {
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.errors, c.message);
    EXPECT_TRUE(result.output_exists);
    if (c.claims_written.empty()) {
        EXPECT_EQ(result.output, "");
        return;
    }
    std::vector<std::string> claims;
    std::istringstream lines(x12check::lines_starting_with(result.output, {"CLM*"}));
    for (std::string line; std::getline(lines, line);) {
        size_t end = line.find('*', 4);
        claims.push_back(line.substr(4, end == std::string::npos ? std::string::npos : end - 4));
    }
    EXPECT_EQ(claims, c.claims_written) << result.output;
}

}  // namespace test_support
