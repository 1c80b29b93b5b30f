// The response loop shared by the import records and the directory summary, and the exit
// code and message of one that ended with a failed load (the same texts as the report).
#pragma once

#include <string>

#include "statrep/errors/run_errors.h"
#include "statrep/loops/input_file_handling.h"

namespace statrep {

// A load result above 1 as the writer's result: 2 (read after a recovery) gives 14 and 4 (a
// structural error) gives 12, each with its message stored; any other code (the reader's,
// whose message is stored already) passes through unchanged.
int ResponseLoadFailure(RunErrors& errors, const std::string& input_name, int load_result);

// Loads the responses of the set one by one, without looking at service lines (the parser
// skips them), and calls on_complete() for each complete one, with `level_type` holding its
// level type. Result 1 at the end of the set, else that of ResponseLoadFailure.
template <typename OnComplete>
int LoadResponsesOfSet(InputFileHandling& input, int& level_type, OnComplete&& on_complete) {
    int result = kLoadRead;
    while (result == kLoadRead) {
        bool complete = false;
        bool service_follows = false;
        result = input.Loops().LoadResponse(false, complete, service_follows, level_type);
        if (result == kLoadRead && complete) on_complete();
    }
    if (result == kLoadEndOfSet) return result;
    return ResponseLoadFailure(input.Errors(), input.Reader().InputName(), result);
}

}  // namespace statrep
