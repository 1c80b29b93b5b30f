// Unique temporary directories: random names tried until create_directory makes a new one.
#include "temp_directory.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace test_support {

std::string make_temp_directory(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "-%016llx", static_cast<unsigned long long>(random()));
        std::filesystem::path candidate = base / (prefix + name);
        std::error_code error;
        // create_directory reports false (no error) when the name already exists.
        if (std::filesystem::create_directory(candidate, error)) return candidate.generic_string();
        if (error) break;
    }
    throw std::runtime_error("cannot create a temporary directory under " + base.string());
}

}  // namespace test_support
