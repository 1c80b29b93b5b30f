// The instconv run: start-up checks on TRANS.DAT, the record specification of the declared
// EMC version, the claim loop that writes each claim's loops in X12 order, and the closing
// envelopes.
#pragma once

#include <cstdio>
#include <string>

#include "x12out/clock.h"

namespace instconv {

// Converts directory/TRANS.DAT into directory/ANSI837.DAT. Throws emc::FatalError with the
// exit code and message of a fatal condition; the output keeps what was written.
void convert(const std::string& directory, const x12out::Clock& clock);

// Runs convert, writes a fatal condition's message to err and returns the exit code.
int run_instconv(const std::string& directory, const x12out::Clock& clock, std::FILE* err);

}  // namespace instconv
