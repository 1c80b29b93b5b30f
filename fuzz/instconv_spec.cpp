// Fuzz target instconv_spec: the bytes as the record specification emcspc60.dat, with the sample TRANS.DAT
// (samples/institutional.fixture).
#include <cstddef>
#include <cstdint>

#include "fuzz/converter_target.h"
#include "instconv/conversion_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ConverterTarget target("instconv_spec", instconv::run_instconv, "emcspc60.dat",
                                                 "institutional.fixture",
                                                 fuzzing::ConverterInput::kRecordSpecification);
    target.run(data, size);
    return 0;
}
