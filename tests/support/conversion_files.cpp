// Temporary directories, file helpers and captured conversion runs for the tests.
#include "conversion_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "temp_directory.h"
#include "x12_checker.h"

namespace test_support {

TempDirectory::TempDirectory() : path_(make_temp_directory("converter-test")) {}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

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

ConversionResult run_conversion(const TempDirectory& directory, const std::function<int(std::FILE*)>& converter) {
    ConversionResult result;
    std::FILE* errors = make_temp_file();
    result.exit_code = converter(errors);
    std::rewind(errors);
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, errors)) > 0) result.errors.append(buffer, got);
    std::fclose(errors);
    result.output_exists = std::filesystem::exists(directory.file("ANSI837.DAT"));
    if (result.output_exists) result.output = read_file(directory.file("ANSI837.DAT"));
    return result;
}

ConversionResult run_program(const TempDirectory& directory, const std::string& program,
                             const EnvironmentChanges& environment) {
    std::string errors_path = directory.path() + ".err";
    ProcessRun run;
    run.directory = directory.path();
    run.program = program;
    run.environment = environment;
    run.errors_path = errors_path;
    run.timeout_seconds = 60;
    ConversionResult result;
    result.exit_code = run_process(run);
    result.errors = read_file(errors_path);
    std::filesystem::remove(errors_path);
    result.output_exists = std::filesystem::exists(directory.file("ANSI837.DAT"));
    if (result.output_exists && std::filesystem::is_regular_file(directory.file("ANSI837.DAT"))) {
        result.output = read_file(directory.file("ANSI837.DAT"));
    }
    return result;
}

std::string successful_output_lines(const ConversionResult& result) {
    EXPECT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_TRUE(x12check::IsWellFormedX12(result.output));
    return x12check::segments_to_lines(result.output);
}

void expect_run_result(const ConversionResult& result, int exit_code, const std::string& message, OutputLeft output) {
    EXPECT_EQ(result.exit_code, exit_code);
    EXPECT_EQ(result.errors, message);
    switch (output) {
    case OutputLeft::kAbsent: EXPECT_FALSE(result.output_exists); break;
    case OutputLeft::kEmpty:
        EXPECT_TRUE(result.output_exists);
        EXPECT_EQ(result.output, "");
        break;
    case OutputLeft::kWritten: EXPECT_TRUE(result.output_exists); break;
    }
}

}  // namespace test_support
