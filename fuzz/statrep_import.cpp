// Fuzz target statrep_import: the bytes as the 277 in import mode (/IMPORT), with the sample ANSI277.IMP, with the
// sample code tables.
#include <cstddef>
#include <cstdint>

#include "fuzz/statrep_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::StatrepTarget target("statrep_import", "/IMPORT", fuzzing::StatrepInput::kStatusFile);
    target.run(data, size);
    return 0;
}
