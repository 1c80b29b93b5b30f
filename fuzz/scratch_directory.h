// The scratch directory of one fuzzing process: the files a harness hands to the program
// under test are rewritten there for every input. It lies under $TMPDIR when that is set,
// else /dev/shm (memory), else /tmp, and is removed when the process ends normally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzing {

class ScratchDirectory {
public:
    // A fresh directory named after the target and the process.
    explicit ScratchDirectory(std::string_view target);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

// A fault of the harness's own set-up (a missing sample, an unwritable scratch directory):
// the message on standard error and exit status 1, so that it is not taken for a finding.
[[noreturn]] void setup_failure(const std::string& what);

// The whole file; a set-up failure when it cannot be read.
std::string read_file(const std::string& path);

// Replaces the file's bytes in place (truncated, not unlinked: hard links to it see the new
// bytes too); a set-up failure when it cannot be written.
void write_file(const std::string& path, const std::uint8_t* data, std::size_t size);
void write_file(const std::string& path, std::string_view bytes);

}  // namespace fuzzing
