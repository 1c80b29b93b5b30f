// Temporary directories, file helpers and captured conversion runs for the tests.
#include "conversion_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "converter-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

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
    std::FILE* errors = std::tmpfile();
    if (!errors) throw std::runtime_error("cannot create a temporary file");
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

}  // namespace test_support
