// Whole-file reads and writes for the fixture writer and the tests that use it; every
// read, write and close is checked.
#pragma once

#include <string>
#include <string_view>

#include "emc/record_spec.h"

namespace fixture {

// The file's bytes. Throws FixtureError naming the path when it cannot be read.
std::string read_file(const std::string& path);

// Replaces the file with the bytes. Throws FixtureError naming the path when it cannot
// be opened, written or closed (a partly written file is removed).
void write_file(const std::string& path, std::string_view bytes);

// A record specification read from a file at any path.
emc::RecordSpec load_record_spec_file(const std::string& path);

}  // namespace fixture
