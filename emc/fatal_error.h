// The one error type that ends a run: it carries the process exit code and the exact
// message the program writes to standard error before it ends.
#pragma once

#include <stdexcept>
#include <string>

namespace emc {

class FatalError : public std::runtime_error {
public:
    FatalError(int exit_code, std::string message)
        : std::runtime_error(message), exit_code_(exit_code) {}

    int exit_code() const noexcept { return exit_code_; }
    const char* message() const noexcept { return what(); }

private:
    int exit_code_;
};

}  // namespace emc
