// Unique temporary directories: random names tried until create_directory makes a new one.
#include "temp_directory.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace test_support {

namespace {

// "<prefix>-<16 random hex digits>"
std::string random_name(std::mt19937_64& random, const std::string& prefix) {
    char name[32];
    std::snprintf(name, sizeof name, "-%016llx", static_cast<unsigned long long>(random()));
    return prefix + name;
}

}  // namespace

std::string make_temp_directory(const std::string& prefix) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = base / random_name(random, prefix);
        std::error_code error;
        // create_directory reports false (no error) when the name already exists.
        if (std::filesystem::create_directory(candidate, error)) return candidate.generic_string();
        if (error) break;
    }
    throw std::runtime_error("cannot create a temporary directory under " + base.string());
}

std::FILE* make_temp_file() {
#ifdef _WIN32
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = (base / random_name(random, "scratch")).string();
        HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            break;
        }
        int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
        if (descriptor < 0) {
            ::CloseHandle(handle);
            break;
        }
        std::FILE* file = _fdopen(descriptor, "w+b");
        if (file) return file;
        _close(descriptor);
        break;
    }
#else
    if (std::FILE* file = std::tmpfile()) return file;
#endif
    throw std::runtime_error("cannot create a temporary file");
}

}  // namespace test_support
