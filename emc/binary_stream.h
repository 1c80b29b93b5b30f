// Standard streams that pass bytes through unchanged. The Windows C runtime opens standard
// output and error in text mode, which turns every "\n" into "\r\n"; the converters' messages
// are to be the same bytes on every platform.
#pragma once

#include <cstdio>

namespace emc {

// Switches `stream` to binary mode on Windows; does nothing elsewhere.
void use_binary_mode(std::FILE* stream);

}  // namespace emc
