// Fuzz target statrep_import_spec: the bytes as ANSI277.IMP, importing the sample claim_status.277, with the sample
// code tables.
#include <cstddef>
#include <cstdint>

#include "fuzz/statrep_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::StatrepTarget target("statrep_import_spec", "/IMPORT",
                                               fuzzing::StatrepInput::kImportSpecification);
    target.run(data, size);
    return 0;
}
