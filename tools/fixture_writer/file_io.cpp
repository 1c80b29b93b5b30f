// Whole-file reads and writes with every library call checked.
#include "tools/fixture_writer/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tools/fixture_writer/fixture_error.h"

namespace fixture {

namespace {

[[noreturn]] void fail_on_file(const std::string& what, const std::string& path, int error) {
    throw FixtureError(0, "cannot " + what + " " + path + ": " + std::strerror(error));
}

}  // namespace

std::string read_file(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) fail_on_file("open", path, errno);
    std::string bytes;
    char block[8192];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    bool read_failed = std::ferror(file) != 0;
    int read_error = read_failed && errno != 0 ? errno : EIO;
    std::fclose(file);  // opened for reading only: nothing is lost when this fails
    if (read_failed) fail_on_file("read", path, read_error);
    return bytes;
}

void write_file(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) fail_on_file("create", path, errno);
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    int write_error = written != bytes.size() ? errno : 0;
    bool flushed = std::fflush(file) == 0;
    if (write_error == 0 && !flushed) write_error = errno;
    bool closed = std::fclose(file) == 0;
    if (write_error == 0 && !closed) write_error = errno;
    if (write_error != 0 || !flushed || !closed) {
        // Remove a partly written file, but never a device such as /dev/full.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
        fail_on_file("write", path, write_error != 0 ? write_error : EIO);
    }
}

emc::RecordSpec load_record_spec_file(const std::string& path) {
    return emc::RecordSpec::parse(read_file(path));
}

}  // namespace fixture
