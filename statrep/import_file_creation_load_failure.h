// The exit code and message of a response loop that ended with a failed load, shared by the
// import records and the directory summary (the same texts as the report).
#pragma once

#include <string>

#include "statrep/error_handling.h"

namespace statrep {

// A load result above 1 as the writer's result: 2 (read after a recovery) gives 14 and 4 (a
// structural error) gives 12, each with its message stored; any other code (the reader's,
// whose message is stored already) passes through unchanged.
int ResponseLoadFailure(RunErrors& errors, const std::string& input_name, int load_result);

}  // namespace statrep
