// Setting and removing environment variables of the test process, with setenv/unsetenv on
// POSIX and _putenv_s on Windows, and a guard that restores a variable's former value.
#pragma once

#include <optional>
#include <string>

namespace test_support {

// Sets the variable, or removes it when value is nullopt.
void set_environment(const std::string& name, const std::optional<std::string>& value);
std::optional<std::string> get_environment(const std::string& name);

// Gives a variable a value (or removes it) for the guard's lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace test_support
