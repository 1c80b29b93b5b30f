// The exit code and message of a response load that failed, one mapping for every writer's
// response loop (report, import records and directory summary).
#pragma once

#include <string>

#include "statrep/errors/run_errors.h"

namespace statrep {

// A load result above 1 as the writer's result: 2 (read after a recovery) gives 14 and 4 (a
// structural error) gives 12, each with its message stored; any other code (1 at the end of
// the set, or the reader's code, whose message is stored already) passes through unchanged.
int ResponseLoadFailure(RunErrors& errors, const std::string& input_name, int load_result);

}  // namespace statrep
