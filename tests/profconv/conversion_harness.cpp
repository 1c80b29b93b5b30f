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

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "profconv-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const x12out::Clock& test_clock() {
    static const x12out::FixedClock clock(2026, 2, 3, 17, 5);
    return clock;
}

std::string sample_spec_path() { return std::string(PROJECT_SOURCE_DIR) + "/samples/emcsp501.dat"; }

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string trans_dat_for(std::string_view fixture_text) {
    static const emc::RecordSpec spec = fixture::load_record_spec_file(sample_spec_path());
    return fixture::write_trans_dat(spec, fixture_text);
}

ConversionResult convert_in(const TempDirectory& directory, std::string_view trans_dat, const x12out::Clock& clock) {
    write_file(directory.file("TRANS.DAT"), trans_dat);
    write_file(directory.file("emcsp501.dat"), read_file(sample_spec_path()));
    ConversionResult result;
    std::FILE* errors = std::tmpfile();
    result.exit_code = profconv::run_profconv(directory.path(), clock, errors);
    std::rewind(errors);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, errors)) > 0) result.errors.append(buffer, got);
    std::fclose(errors);
    result.output_exists = std::filesystem::exists(directory.file("ANSI837.DAT"));
    if (result.output_exists) result.output = read_file(directory.file("ANSI837.DAT"));
    return result;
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
