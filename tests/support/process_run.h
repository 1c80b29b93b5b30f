// Runs a program as the billing product starts it: in a given directory, with environment
// changes, its standard error written to a file; fork/exec on POSIX, CreateProcess on Windows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// Environment changes of a run: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

struct ProcessRun {
    std::string directory;  // the working directory of the run
    std::string program;
    std::vector<std::string> arguments;
    EnvironmentChanges environment;
    std::string errors_path;  // receives the run's standard error
    int timeout_seconds = 20;
};

// The exit code of the run; -1 when it had to be killed after the timeout, -2 when it ended
// otherwise than by exiting (a signal).
int run_process(const ProcessRun& run);

}  // namespace test_support
