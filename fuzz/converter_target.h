// The harness of a converter (profconv or instconv): the converter's driver run in process
// over a fixed clock in a scratch directory holding TRANS.DAT and the record specification,
// one of them replaced by the fuzzer's bytes for every input. A fatal condition (an exit
// code and its message) is a normal outcome; the messages are discarded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/scratch_directory.h"
#include "x12out/clock.h"

namespace fuzzing {

// The driver entry of a converter: run_profconv or run_instconv.
using ConverterRun = int (*)(const std::string& directory, const x12out::Clock& clock, std::FILE* err);

// Which input file the fuzzer's bytes become.
enum class ConverterInput { kTransDat, kRecordSpecification };

class ConverterTarget {
public:
    // spec_file and fixture_file name files of samples/: the record specification (its name is
    // the one the fixture's declared version selects) and the fixture the sample TRANS.DAT is
    // written from.
    ConverterTarget(std::string_view name, ConverterRun run, std::string_view spec_file, std::string_view fixture_file,
                    ConverterInput fuzzed);
    ~ConverterTarget();
    ConverterTarget(const ConverterTarget&) = delete;
    ConverterTarget& operator=(const ConverterTarget&) = delete;

    void run(const std::uint8_t* data, std::size_t size) const;

private:
    ScratchDirectory directory_;
    ConverterRun run_;
    std::string fuzzed_path_;
    x12out::FixedClock clock_{2026, 3, 14, 9, 30};
    std::FILE* messages_ = nullptr;  // /dev/null
};

}  // namespace fuzzing
