// Whole-file reads and padded numbers of the record specifications.
#include "emc/spec_file.h"

#include <cstdio>

namespace emc {

SpecFile read_spec_file(const std::string& path) {
    SpecFile result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return result;
    result.opened = true;
    char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) result.bytes.append(block, got);
    result.read_failed = std::ferror(file) != 0;
    result.close_result = std::fclose(file);
    return result;
}

std::optional<unsigned> read_padded_number(std::string_view columns, bool blank_is_zero) {
    size_t first = columns.find_first_not_of(' ');
    if (first == std::string_view::npos) return blank_is_zero ? std::optional<unsigned>(0) : std::nullopt;
    size_t last = columns.find_last_not_of(' ');
    unsigned value = 0;
    for (size_t i = first; i <= last; ++i) {
        if (columns[i] < '0' || columns[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(columns[i] - '0');
    }
    return value;
}

}  // namespace emc
