// Fuzz target statrep_report: the bytes as the 277 in report mode, with the sample code tables.
#include <cstddef>
#include <cstdint>

#include "fuzz/statrep_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::StatrepTarget target("statrep_report", "", fuzzing::StatrepInput::kStatusFile);
    target.run(data, size);
    return 0;
}
