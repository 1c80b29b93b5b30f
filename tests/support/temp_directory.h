// A fresh, empty, uniquely named directory under the system temporary directory, made with
// std::filesystem so that it needs no POSIX call (mkdtemp) and works on every platform.
#pragma once

#include <cstdio>
#include <string>

namespace test_support {

// Creates the directory "<temp>/<prefix>-<random>" and returns its path; throws when no new
// directory can be made.
std::string make_temp_directory(const std::string& prefix);

// An anonymous scratch file opened for update in binary mode and deleted when closed, like
// std::tmpfile. The Windows C runtime's tmpfile makes it in the root of the current drive,
// under names that collide between processes started side by side, so there it is a
// uniquely named file in the temporary directory instead. Throws when none can be made.
std::FILE* make_temp_file();

}  // namespace test_support
