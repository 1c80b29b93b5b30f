// Runs the built statrep program in a given directory with a given environment, for the
// process tests and the report fixtures.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/statrep/test_support.h"

namespace statrep_test {

struct Outcome {
    int code;          // exit code; -1 when the run had to be killed
    std::string err;   // standard error
};

// Environment changes of a run: a value sets the variable, nullopt removes it.
using Environment = std::map<std::string, std::optional<std::string>>;

inline Outcome RunStatrepProcess(const std::string& directory, const std::vector<std::string>& args,
                                 const Environment& env, const std::string& err_path) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(directory.c_str()) != 0) ::_exit(127);
        int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, 2);
        for (const auto& [name, value] : env) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        std::vector<char*> argv{const_cast<char*>(STATREP_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(STATREP_BINARY, argv.data());
        ::_exit(127);
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return {-1, "killed after 20 seconds"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -2, ReadFile(err_path)};
}

}  // namespace statrep_test
