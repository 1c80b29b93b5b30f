// Fixture pieces for the service line tests: a file header and batch for a chosen X12
// version, a claim whose line records a case supplies, and the part of the output the line
// writers produce (from the first LX up to SE).
#pragma once

#include <string>
#include <string_view>

#include "conversion_harness.h"
#include "x12_checker.h"

namespace instconv_test {

inline std::string line_file_header(const std::string& version) {
    return "01 | 2=SUBM01 | 6=RECV01 | 18=T | 24=ALMA RUIZ | 28=000101 | 36=SENDER01 | 35=RECEIVER01 | @190=60 | 42=" +
           version +
           " | 48=HARBOR CLAIMS SERVICE | 49=NORTH RIVER HEALTH PLAN\n02 | 3=5055550100 | 4=TE\n"
           "10 | 53=1234567893 | 35=560001234 | 15=NM | 16=871020000 | 11=5055550123\n"
           "11 | 2=MESA VERDE GENERAL HOSPITAL | 3=100 CANYON ROAD | 5=ALBUQUERQUE | 6=BILLING OFFICE\n";
}

// One outpatient claim of a patient who is the subscriber, with the given line records
// (50, 60, 61 and their children) before its totals record 90.
inline std::string line_claim(const std::string& line_records, const std::string& control_number = "PCN0001") {
    return "20 | 3=" + control_number +
           " | 7=F | 8=19700412 | 19=20260105 | 20=20260110 | 28=O | 15=NM | 16=87102\n"
           "25 | 4=OKAFOR | 5=NKECHI | 8=12 MESA LANE | 10=ALBUQUERQUE\n"
           "30 | 2=01 | 15=F | 16=Y | 17=Y | 18=18 | 27=19700412 | 28=Y | 29=NRHP1 | 33=CI "
           "| 35=NORTH RIVER HEALTH PLAN | 38=OKAFOR | 39=NKECHI | 44=NR5550001\n"
           "40 | 4=131\n" +
           line_records + "90 | 13=00000015000\n";
}

inline std::string line_fixture(const std::string& version, const std::string& line_records) {
    return line_file_header(version) + line_claim(line_records);
}

// The output lines from the first LX up to (not including) the next SE, each ended by "\n".
inline std::string line_block(const std::string& output_as_lines) {
    size_t start = output_as_lines.find("\nLX*");
    if (start == std::string::npos) return {};
    ++start;
    size_t end = output_as_lines.find("\nSE*", start);
    return output_as_lines.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// Converts, requires success and a well-formed interchange, and returns the line block.
inline std::string converted_line_block(const std::string& fixture) {
    ConversionResult result = convert_fixture(fixture);
    EXPECT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    return line_block(output_lines(result.output));
}

// The lines of a block that begin with the prefix, each ended by "\n".
inline std::string lines_with_prefix(const std::string& block, std::string_view prefix) {
    return x12check::lines_with_prefixes(block, {prefix});
}

}  // namespace instconv_test
