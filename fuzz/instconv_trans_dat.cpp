// Fuzz target instconv_trans_dat: the bytes as TRANS.DAT, with the sample specification emcspc60.dat.
#include <cstddef>
#include <cstdint>

#include "fuzz/converter_target.h"
#include "instconv/conversion_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ConverterTarget target("instconv_trans_dat", instconv::run_instconv, "emcspc60.dat",
                                                 "institutional.fixture", fuzzing::ConverterInput::kTransDat);
    target.run(data, size);
    return 0;
}
