// The ReportCreation module: the readable status report of report mode.
#pragma once

#include <ostream>

#include "statrep/database_lookup.h"
#include "statrep/input_file_handling.h"

namespace statrep {

// Writes the report of the open input file to `output`. Result 0, or an exit code with the
// last message stored. This build validates the envelopes only and then ends with
// kExitModeNotAvailable.
int WriteReport(InputFileHandling& input, CodeTables& tables, std::ostream& output);

}  // namespace statrep
