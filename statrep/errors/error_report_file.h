// The error report file ANSI277.ERR: one entry per segment that the loop parser met out of
// order, so that the user can find the place in the 277 file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace statrep {

// The error report file's name, in the current directory.
inline constexpr const char* kErrorReportFileName = "ANSI277.ERR";

class ErrorReportFile {
public:
    explicit ErrorReportFile(std::string path) : path_(std::move(path)) {}
    ~ErrorReportFile() { Close(); }
    ErrorReportFile(const ErrorReportFile&) = delete;
    ErrorReportFile& operator=(const ErrorReportFile&) = delete;

    // Writes one entry, creating the file anew (truncated) when it is not open. False when
    // the file cannot be created; the entry is then dropped and the next entry tries again.
    bool WriteEntry(std::int32_t file_segment_number, std::int32_t group_segment_number,
                    std::int32_t group_number, const std::string& loop_level,
                    const std::string& message, const std::string& detail);
    // Closes the file if it is open; a later entry creates it anew.
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

private:
    void write_line(const std::string& text);

    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace statrep
