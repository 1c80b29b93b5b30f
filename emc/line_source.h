// Reads TRANS.DAT line by line through one large buffer. A line can be handed back so
// that the next read returns it again: the claim loader ends a claim on the first record
// of the next one and reads that record again for the next claim.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace emc {

class LineSource {
public:
    // Reads lines of at most max_line characters (a line feed included) from an open file.
    // The file stays owned by the caller.
    LineSource(std::FILE* file, size_t max_line);

    // The next line, its line feed (if any) included; false at the end of the input.
    // A line longer than max_line is returned as its first max_line characters (the rest
    // follows as the next line), so that the caller can recognise the overrun.
    // Throws FatalError 6 when the file cannot be read.
    bool read_line(std::string_view& line);

    // Makes the next read_line return the line just read once more.
    void unread() {
        if (!pushed_back_ && line_number_ > 0) --line_number_;
        pushed_back_ = true;
    }

    // The 1-based number in the input of the line last returned (0 before the first); a
    // line handed back and read again keeps its number.
    unsigned line_number() const { return line_number_; }

private:
    bool fill();

    std::FILE* file_;
    size_t max_line_;
    std::vector<char> buffer_;
    size_t begin_ = 0;   // first unread byte in buffer_
    size_t end_ = 0;     // one past the last valid byte
    bool eof_ = false;
    bool pushed_back_ = false;
    unsigned line_number_ = 0;
    std::string_view last_line_;
    std::vector<char> last_copy_;  // the last line, kept stable across refills
};

}  // namespace emc
