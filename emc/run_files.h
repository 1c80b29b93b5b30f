// What both converters' runs share around the conversion itself: file names in the run's
// directory, TRANS.DAT opened and closed with its checks, and the fatal condition turned
// into a message on standard error and an exit code.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace emc {

// A file of the run's directory ("" or "." for the current one), joined with '\\' on
// Windows and '/' elsewhere; a directory that already ends in a separator gets no second one
// (on Windows both '\\' and '/' end a directory).
std::string path_in(const std::string& directory, const std::string& name);

// TRANS.DAT, open for reading as bytes.
class InputFile {
public:
    // FatalError 6 ("Input File not found") when it cannot be opened.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::FILE* get() const { return file_; }
    // FatalError 6 ("TRANS.DAT Read Failed") when closing reports a failure.
    void close();

private:
    std::FILE* file_;
};

// Runs the conversion; a fatal condition's message goes to err and its exit code is
// returned, 0 when the conversion ends normally.
int run_reporting_fatal(const std::function<void()>& conversion, std::FILE* err);

}  // namespace emc
