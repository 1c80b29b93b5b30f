// Binary mode for a standard stream (Windows C runtime only).
#include "emc/binary_stream.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace emc {

void use_binary_mode([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

}  // namespace emc
