// Fuzz target profconv_trans_dat: the bytes as TRANS.DAT, with the sample specification emcsp501.dat.
#include <cstddef>
#include <cstdint>

#include "fuzz/converter_target.h"
#include "profconv/conversion_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ConverterTarget target("profconv_trans_dat", profconv::run_profconv, "emcsp501.dat",
                                                 "trans.fixture", fuzzing::ConverterInput::kTransDat);
    target.run(data, size);
    return 0;
}
