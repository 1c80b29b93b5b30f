// Runs the built statrep program in a given directory with a given environment, for the
// process tests and the report fixtures.
#pragma once

#include <string>
#include <vector>

#include "tests/statrep/test_support.h"
#include "tests/support/process_run.h"

namespace statrep_test {

struct Outcome {
    int code;          // exit code; -1 when the run had to be killed
    std::string err;   // standard error
};

// Environment changes of a run: a value sets the variable, nullopt removes it.
using Environment = test_support::EnvironmentChanges;

inline Outcome RunStatrepProcess(const std::string& directory, const std::vector<std::string>& args,
                                 const Environment& env, const std::string& err_path) {
    test_support::ProcessRun run;
    run.directory = directory;
    run.program = STATREP_BINARY;
    run.arguments = args;
    run.environment = env;
    // On Windows a message would go to a box that waits for a click; the program's unattended
    // form writes the same "caption: text" line to standard error instead.
    run.environment["STATREP_MESSAGES_TO_STDERR"] = "1";
    run.errors_path = err_path;
    int code = test_support::run_process(run);
    if (code == -1) return {-1, "killed after 20 seconds"};
    return {code, ReadFile(err_path)};
}

}  // namespace statrep_test
