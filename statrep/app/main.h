// The run of statrep: command line, start-up order, run modes and the one exit path.
#pragma once

#include <string>
#include <vector>

#include "statrep/codetables/code_tables.h"

namespace statrep {

// Runs statrep with the command-line parameters (without the program name) and returns the
// process exit code. Every ending, unexpected exceptions included, passes the exit handler:
// a failure leaves the output file holding exactly the one-line last message (or, with fewer
// than two parameters or an output that cannot be written, one line on standard error).
int RunStatrep(const std::vector<std::string>& parameters, CodeTables& tables);

}  // namespace statrep
