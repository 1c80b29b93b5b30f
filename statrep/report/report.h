// Report mode: the readable status report of a 277.
#pragma once

#include <ostream>

#include "statrep/codetables/code_tables.h"
#include "statrep/loops/input_file_handling.h"

namespace statrep {

// Writes the report of the open input file to `output`: group headers, one block per
// response, totals at the end of every set, group, interchange and of the file, each line
// ending in CR LF. Result 0, or an exit code with the last message stored (the caller then
// replaces the report with that message). Status and service line blocks spell out their
// codes with descriptions from `tables`.
int WriteReport(InputFileHandling& input, CodeTables& tables, std::ostream& output);

}  // namespace statrep
