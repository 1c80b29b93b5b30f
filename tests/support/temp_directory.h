// A fresh, empty, uniquely named directory under the system temporary directory, made with
// std::filesystem so that it needs no POSIX call (mkdtemp) and works on every platform.
#pragma once

#include <string>

namespace test_support {

// Creates the directory "<temp>/<prefix>-<random>" and returns its path; throws when no new
// directory can be made.
std::string make_temp_directory(const std::string& prefix);

}  // namespace test_support
