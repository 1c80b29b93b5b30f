// Reading a record specification file whole, and the blank-padded numbers its fixed
// columns hold; the converters' specification parsers share both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emc {

struct SpecFile {
    bool opened = false;
    bool read_failed = false;
    int close_result = 0;
    std::string bytes;
};

// The whole file, with what went wrong on the way (nothing is thrown).
SpecFile read_spec_file(const std::string& path);

// A number written in a fixed column range, padded with blanks on either side. An
// all-blank range reads as 0 when blank_is_zero is set; anything else is malformed.
std::optional<unsigned> read_padded_number(std::string_view columns, bool blank_is_zero);

}  // namespace emc
