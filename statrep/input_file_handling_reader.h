// The X12 reader of the InputFileHandling module: turns a 277 file into segments, taking
// the delimiters of each interchange from its ISA header.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "statrep/error_handling.h"
#include "statrep/input_file_handling_records.h"

namespace statrep {

// A delimiter that matches no character (no repetition separator, or no ISA read yet).
inline constexpr int kNoDelimiter = -1;

inline constexpr std::size_t kElementLimit = 256;  // characters per element
inline constexpr std::int32_t kFieldLimit = 13;    // identifier and 12 elements
inline constexpr std::size_t kInterchangeHeaderLength = 106;

// Raised by OpenInput when the file cannot be opened; the input name is recorded already.
class InputOpenError : public std::runtime_error {
public:
    explicit InputOpenError(const std::string& path)
        : std::runtime_error("cannot open '" + path + "'") {}
};

// Responses completed in the current set and the running counters by level type; kept
// here because opening an input file sets them to 0. The loop parser counts them.
struct ResponseCounters {
    std::int32_t in_set = 0;
    std::int32_t transmission = 0;
    std::int32_t receiver = 0;
    std::int32_t provider = 0;
    std::int32_t claim = 0;
};

class X12Reader {
public:
    explicit X12Reader(RunErrors& errors) : errors_(errors) { classify_characters(); }
    ~X12Reader() { CloseInput(); }
    X12Reader(const X12Reader&) = delete;
    X12Reader& operator=(const X12Reader&) = delete;

    // Sets the counters to 0, records the input name and opens the file. Only regular files
    // are opened; anything else raises InputOpenError without blocking.
    void OpenInput(const std::string& path);
    void CloseInput();
    bool IsOpen() const { return file_ != nullptr; }
    // True when no character is left (or no file is open).
    bool AtEnd();

    // Reads an ISA header. Result 0 (isInterchange tells whether one was found), 12 when the
    // data is not an ISA, 28 when the file ends inside the header.
    int ReadInterchangeHeader(bool first, bool& isInterchange);
    // Reads the next segment into the current segment. Result 0, 20, 24 or 28.
    int ReadSegment();
    // Reads until the identifier (see the stop sets in the implementation). Result 0, a
    // ReadSegment result, or 28 when the file ends before the segment is found.
    int SkipToSegment(std::string_view identifier);

    const TAnsiRecord& CurrentSegment() const { return current_; }

    const std::string& InputName() const { return input_name_; }
    const std::string& InterchangeVersion() const { return interchange_version_; }
    const std::string& InterchangeControlNumber() const { return interchange_control_number_; }
    int ElementSeparator() const { return element_separator_; }
    int ComponentSeparator() const { return component_separator_; }
    int SegmentTerminator() const { return segment_terminator_; }
    int RepetitionSeparator() const { return repetition_separator_; }

    std::int32_t FileSegmentNumber() const { return file_segment_number_; }
    std::int32_t GroupSegmentNumber() const { return group_segment_number_; }
    std::int32_t GroupNumber() const { return group_number_; }
    // Called by the GS check when it accepts or skips a group.
    void StartGroup() {
        ++group_number_;
        group_segment_number_ = 0;
    }

    ResponseCounters& Counters() { return counters_; }
    const ResponseCounters& Counters() const { return counters_; }

private:
    // What a character means to the segment scanner under the current delimiters: skipped
    // (neither printable nor a delimiter), text of an element, or the end of an element or
    // of the segment.
    enum CharacterClass : unsigned char { kSkipped, kText, kElementEnd, kSegmentEnd };
    static constexpr std::size_t kReadBufferSize = 64 * 1024;

    // Refills the read buffer when it is used up; false when no character is left.
    bool buffer_ready() { return read_position_ < read_end_ || fill_buffer(); }
    bool fill_buffer();
    int next_char() {
        return buffer_ready() ? static_cast<unsigned char>(read_buffer_[read_position_++]) : EOF;
    }
    int next_significant_char();
    void classify_characters();
    int ended_prematurely();

    RunErrors& errors_;
    std::FILE* file_ = nullptr;
    std::string input_name_;
    TAnsiRecord current_;
    std::size_t fields_in_use_ = 0;  // fields of current_ that may hold text
    int last_significant_ = kNoDelimiter;

    // The file is read in blocks; the scanner takes runs of element text from the block at once.
    std::unique_ptr<char[]> read_buffer_ = std::make_unique<char[]>(kReadBufferSize);
    std::size_t read_position_ = 0;
    std::size_t read_end_ = 0;
    std::array<CharacterClass, 256> classes_{};

    int element_separator_ = kNoDelimiter;
    int component_separator_ = kNoDelimiter;
    int segment_terminator_ = kNoDelimiter;
    int repetition_separator_ = kNoDelimiter;
    std::string interchange_version_;
    std::string interchange_control_number_;

    std::int32_t file_segment_number_ = 0;
    std::int32_t group_segment_number_ = 0;
    std::int32_t group_number_ = 0;
    ResponseCounters counters_;
};

}  // namespace statrep
