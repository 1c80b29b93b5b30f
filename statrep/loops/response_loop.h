// The response loop of the writers that look at complete responses only (import records and
// directory summary): service lines are checked but not kept, and a failed load ends it as in
// the report.
#pragma once

#include "statrep/loops/input_file_handling.h"
#include "statrep/loops/load_failure.h"
#include "statrep/loops/loop_parser.h"

namespace statrep {

// Loads the responses of the set one by one, without looking at service lines (the parser
// checks and drops them), and calls on_complete() for each complete one, with `level_type` holding its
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
    return ResponseLoadFailure(input.Errors(), input.Reader().InputName(), result);
}

}  // namespace statrep
