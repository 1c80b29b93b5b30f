// Runs instconv conversions for tests: a fixture (readable record lines) is written as
// TRANS.DAT with the sample UB-92 record specification into a fresh directory, converted
// with a fixed clock, and the output, standard error text and exit code are handed back.
#pragma once

#include <string>
#include <string_view>

#include "conversion_files.h"
#include "x12out/clock.h"

namespace instconv_test {

using test_support::ConversionResult;
using test_support::read_file;
using test_support::TempDirectory;
using test_support::write_file;

// The clock of every end-to-end test: 3 February 2026, 17:05.
const x12out::Clock& test_clock();

std::string sample_spec_path();  // samples/emcspc60.dat

// TRANS.DAT bytes for a fixture, laid out with the sample record specification.
std::string trans_dat_for(std::string_view fixture_text);

// Writes TRANS.DAT and the sample specification into a directory and converts there.
ConversionResult convert_in(const TempDirectory& directory, std::string_view trans_dat,
                            const x12out::Clock& clock = test_clock());
ConversionResult convert_fixture(std::string_view fixture_text, const x12out::Clock& clock = test_clock());

// The output as one segment per line, for comparison with a golden file.
std::string output_lines(const std::string& output);

// Compares one-segment-per-line output with tests/instconv/golden/<name>.txt. With the
// environment variable INSTCONV_UPDATE_GOLDEN=1 the golden file is rewritten instead; the
// change is then reviewed in the diff like any other change.
void expect_golden(const std::string& name, const std::string& lines);

// Converts the fixture, requires exit 0 and a well-formed interchange, compares with the
// golden file and returns the output one segment per line.
std::string convert_and_compare_golden(std::string_view fixture, const std::string& golden_name);

}  // namespace instconv_test
