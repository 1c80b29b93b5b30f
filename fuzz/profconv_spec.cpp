// Fuzz target profconv_spec: the bytes as the record specification emcsp501.dat, with the sample TRANS.DAT
// (samples/trans.fixture).
#include <cstddef>
#include <cstdint>

#include "fuzz/converter_target.h"
#include "profconv/conversion_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ConverterTarget target("profconv_spec", profconv::run_profconv, "emcsp501.dat",
                                                 "trans.fixture", fuzzing::ConverterInput::kRecordSpecification);
    target.run(data, size);
    return 0;
}
