// The harnesses of statrep. The run is statrep's own entry (RunStatrep with the dBASE code
// tables) in a scratch directory that is also the current directory, as for the program:
// ANSI277.IMP is read from it and ANSI277.ERR written into it. The settings file there points
// the data directory at copies of the sample code tables, so the user's real settings are
// never read; with two parameters and a writable output no message box is ever shown.
// Corpus and artifact paths given to the fuzzer must therefore be absolute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/scratch_directory.h"

namespace fuzzing {

// Which input file the fuzzer's bytes become.
enum class StatrepInput { kStatusFile, kImportSpecification };

class StatrepTarget {
public:
    // mode: "" (report), "/IMPORT" or "/DIR_ONE". The files not fuzzed are the samples
    // claim_status.277 and ANSI277.IMP.
    StatrepTarget(std::string_view name, std::string_view mode, StatrepInput fuzzed);

    void run(const std::uint8_t* data, std::size_t size) const;

private:
    ScratchDirectory directory_;
    std::vector<std::string> parameters_;
    std::string fuzzed_path_;
};

// The harness of the code-table layer: the bytes as every .DBF code table at once (the five
// table names are hard links to one file), searched for a few codes of each kind through
// DbaseCodeTables.
class CodeTableTarget {
public:
    CodeTableTarget();

    void run(const std::uint8_t* data, std::size_t size) const;

private:
    ScratchDirectory directory_;
    std::string table_directory_;
    std::string table_path_;
};

}  // namespace fuzzing
