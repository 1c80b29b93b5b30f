// Environment variables of the test process on POSIX and Windows.
#include "environment.h"

#include <cstdlib>
#include <utility>

namespace test_support {

void set_environment(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    ::_putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

std::optional<std::string> get_environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), old_(get_environment(name_)) {
    set_environment(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() { set_environment(name_, old_); }

}  // namespace test_support
