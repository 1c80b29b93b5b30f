// Temporary directories, file helpers and in-process conversion runs for the tests.
#include "conversion_harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

#include "profconv/conversion_driver.h"
#include "tools/fixture_writer/file_io.h"
#include "tools/fixture_writer/trans_dat_writer.h"
#include "x12_checker.h"

namespace profconv_test {

const x12out::Clock& test_clock() {
    static const x12out::FixedClock clock(2026, 2, 3, 17, 5);
    return clock;
}

std::string sample_spec_path() { return std::string(PROJECT_SOURCE_DIR) + "/samples/emcsp501.dat"; }

std::string trans_dat_for(std::string_view fixture_text) {
    static const emc::RecordSpec spec = fixture::load_record_spec_file(sample_spec_path());
    return fixture::write_trans_dat(spec, fixture_text);
}

ConversionResult convert_in(const TempDirectory& directory, std::string_view trans_dat, const x12out::Clock& clock) {
    write_file(directory.file("TRANS.DAT"), trans_dat);
    write_file(directory.file("emcsp501.dat"), read_file(sample_spec_path()));
    return test_support::run_conversion(
        directory, [&](std::FILE* errors) { return profconv::run_profconv(directory.path(), clock, errors); });
}

ConversionResult convert_fixture(std::string_view fixture_text, const x12out::Clock& clock) {
    TempDirectory directory;
    return convert_in(directory, trans_dat_for(fixture_text), clock);
}

std::string golden_text(const std::string& name) {
    return read_file(std::string(PROJECT_SOURCE_DIR) + "/tests/profconv/golden/" + name + ".txt");
}

std::string output_lines(const std::string& output) { return x12check::segments_to_lines(output); }

void expect_golden(const std::string& name, const std::string& lines) {
    const char* update = std::getenv("PROFCONV_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        write_file(std::string(PROJECT_SOURCE_DIR) + "/tests/profconv/golden/" + name + ".txt", lines);
        return;
    }
    EXPECT_EQ(lines, golden_text(name)) << "golden file " << name;
}

}  // namespace profconv_test
