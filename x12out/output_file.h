// The one buffered writer of ANSI837.DAT. Every write and the close are checked; a failure
// ends the run with exit code 8 while what was written before it stays in the file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace x12out {

class OutputFile {
public:
    // Creates or truncates the file; FatalError 8 when it cannot be opened.
    explicit OutputFile(const std::string& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view bytes) {
        if (bytes.size() > buffer_.size() - used_) {
            flush();
            if (bytes.size() > buffer_.size()) {
                write_through(bytes);
                return;
            }
        }
        std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(used_));
        used_ += bytes.size();
    }
    void put(char c) {
        if (used_ == buffer_.size()) flush();
        buffer_[used_++] = c;
    }

    // Writes out the buffer; FatalError 8 on failure.
    void flush();
    // Flushes and closes; FatalError 8 on failure.
    void close();
    // Flushes what it can without raising: used when a fatal condition ends the run, so
    // that everything written before it stays in the file.
    void flush_quietly() noexcept;

private:
    void write_through(std::string_view bytes);

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    size_t used_ = 0;
};

}  // namespace x12out
