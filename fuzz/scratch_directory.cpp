// The per-process scratch directory and the checked file reads and writes of the harnesses.
#include "fuzz/scratch_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzzing {

namespace {

std::string scratch_base() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && tmpdir[0] == '/') return tmpdir;
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return "/tmp";
}

}  // namespace

ScratchDirectory::ScratchDirectory(std::string_view target) {
    std::string pattern =
        scratch_base() + "/claims-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) setup_failure("cannot create a scratch directory " + pattern);
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void setup_failure(const std::string& what) {
    std::fprintf(stderr, "fuzz harness set-up failed: %s\n", what.c_str());
    std::exit(1);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) setup_failure("cannot read " + path);
    return bytes.str();
}

void write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) setup_failure("cannot open " + path + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < size) {
        ssize_t count = ::write(fd, data + written, size - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) setup_failure("cannot write " + path + ": " + std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
    if (::close(fd) != 0) setup_failure("cannot close " + path + ": " + std::strerror(errno));
}

void write_file(const std::string& path, std::string_view bytes) {
    write_file(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace fuzzing
