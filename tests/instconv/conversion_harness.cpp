// In-process instconv runs over fixtures for the tests.
#include "conversion_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "instconv/conversion_driver.h"
#include "tools/fixture_writer/record_format.h"
#include "tools/fixture_writer/trans_dat_writer.h"
#include "x12_checker.h"

namespace instconv_test {

const x12out::Clock& test_clock() {
    static const x12out::FixedClock clock(2026, 2, 3, 17, 5);
    return clock;
}

std::string sample_spec_path() { return std::string(PROJECT_SOURCE_DIR) + "/samples/emcspc60.dat"; }

std::string trans_dat_for(std::string_view fixture_text) {
    static const fixture::LoadedFormat format = fixture::parse_record_format(read_file(sample_spec_path()));
    return fixture::write_trans_dat(*format.format, fixture_text);
}

ConversionResult convert_in(const TempDirectory& directory, std::string_view trans_dat, const x12out::Clock& clock) {
    write_file(directory.file("TRANS.DAT"), trans_dat);
    write_file(directory.file("emcspc60.dat"), read_file(sample_spec_path()));
    return test_support::run_conversion(
        directory, [&](std::FILE* errors) { return instconv::run_instconv(directory.path(), clock, errors); });
}

ConversionResult convert_fixture(std::string_view fixture_text, const x12out::Clock& clock) {
    TempDirectory directory;
    return convert_in(directory, trans_dat_for(fixture_text), clock);
}

std::string output_lines(const std::string& output) { return x12check::segments_to_lines(output); }

void expect_golden(const std::string& name, const std::string& lines) {
    const std::string path = std::string(PROJECT_SOURCE_DIR) + "/tests/instconv/golden/" + name + ".txt";
    const char* update = std::getenv("INSTCONV_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        write_file(path, lines);
        return;
    }
    EXPECT_EQ(lines, read_file(path)) << "golden file " << name;
}

std::string convert_and_compare_golden(std::string_view fixture, const std::string& golden_name) {
    std::string lines = test_support::successful_output_lines(convert_fixture(fixture));
    expect_golden(golden_name, lines);
    return lines;
}

}  // namespace instconv_test
