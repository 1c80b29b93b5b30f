// Fuzz target statrep_dbf: the bytes as a .DBF code table read through statrep's code-table
// layer (every table name at once; a few codes looked up in each).
#include <cstddef>
#include <cstdint>

#include "fuzz/statrep_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::CodeTableTarget target;
    target.run(data, size);
    return 0;
}
