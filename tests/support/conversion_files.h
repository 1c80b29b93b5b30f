// Files of the end-to-end tests of both converters: a fresh temporary directory per run,
// whole-file reads and writes, and a run whose standard error text is captured.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "process_run.h"

namespace test_support {

// A fresh empty directory under the system temporary directory, removed on destruction.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);

struct ConversionResult {
    int exit_code = -1;
    std::string output;  // ANSI837.DAT
    std::string errors;  // what the run wrote to standard error
    bool output_exists = false;
};

// Runs a converter (given the stream its messages go to) in the directory and collects its
// exit code, messages and ANSI837.DAT.
ConversionResult run_conversion(const TempDirectory& directory, const std::function<int(std::FILE*)>& converter);

// A converter program run as the billing product runs it: in the directory, its standard
// error captured, with the given environment changes.
ConversionResult run_program(const TempDirectory& directory, const std::string& program,
                             const EnvironmentChanges& environment = {});

// The output of a run that must have succeeded, one segment per line, after checking the
// exit code and that the interchange is well formed.
std::string successful_output_lines(const ConversionResult& result);

// What a failed run must leave as ANSI837.DAT: nothing, an empty file, or what was written.
enum class OutputLeft { kAbsent, kEmpty, kWritten };
// Checks the run's exit code, exact message and the output file it left.
void expect_run_result(const ConversionResult& result, int exit_code, const std::string& message, OutputLeft output);

}  // namespace test_support
