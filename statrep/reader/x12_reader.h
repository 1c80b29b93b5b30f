// The X12 reader: turns a 277 file into segments, taking the delimiters of each interchange from
// its ISA header.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "statrep/errors/run_errors.h"
#include "statrep/reader/segment_codes.h"
#include "statrep/reader/segment_records.h"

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
    // data is not an ISA (an empty or blank file included) or the header is not a fixed-width
    // ISA of printable characters, 28 when the file ends inside the header.
    int ReadInterchangeHeader(bool first, bool& isInterchange);
    // Reads the next segment into the current segment. Result 0, 20, 24 or 28.
    int ReadSegment();
    // Reads until the identifier (see the stop sets in the implementation). Result 0, a
    // ReadSegment result, or 28 when the file ends before the segment is found.
    int SkipToSegment(std::string_view identifier);

    // The current segment as views; they stay valid until the next ReadSegment, whatever
    // else is read meanwhile (AtEnd, for one, may refill the read buffer).
    const TSegmentView& Segment() const { return segment_; }
    std::string_view Identifier() const { return segment_.Fields[0]; }
    // The identifier packed by PackShortText, found once per segment.
    ShortTextCode IdentifierCode() const { return identifier_code_; }
    // Element `index` of the current segment; empty beyond the fields the segment carries.
    std::string_view Element(std::size_t index) const {
        return index < segment_.Fields.size() ? segment_.Fields[index] : std::string_view();
    }
    // The current segment as a record of texts, made from the views when first asked for
    // after each ReadSegment; a reference kept across ReadSegment is renewed by asking again.
    const TAnsiRecord& CurrentSegment() const;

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
    // Room for one element of each field of a segment, for texts that cannot stay views
    // into the read buffer.
    static constexpr std::size_t kFieldRoom = kElementLimit + 1;
    static constexpr std::size_t kSegmentFields = TAnsiRecord::kFieldCount;

    // Refills the read buffer when it is used up; false when no character is left.
    bool buffer_ready() { return read_position_ < read_end_ || fill_buffer(); }
    bool fill_buffer();
    int next_char() {
        return buffer_ready() ? static_cast<unsigned char>(read_buffer_[read_position_++]) : EOF;
    }
    // The first character of an interchange header: a byte-order mark at the start of the
    // file (first) and blanks and line breaks are passed over, and before a later header also
    // every character that cannot belong to the data; EOF when nothing else is left.
    int first_header_char(bool first);
    void classify_characters();
    int ended_prematurely();
    char* field_room(std::size_t index) { return storage_.get() + kReadBufferSize + 1 + index * kFieldRoom; }
    // Moves the texts of the current segment that are still views into the read buffer to
    // their field rooms, before the buffer is refilled.
    void keep_segment_texts();
    // Adds a run of element text to the text field `index` holds already: the view grows while
    // the text is one unbroken piece of the read buffer, otherwise the text is copied to the
    // field's room.
    void add_text(std::size_t index, const char* run, std::size_t length);
    // Ends a read at field `last_field`: the fields after it that the previous segment used
    // are emptied.
    void end_fields(std::size_t last_field, std::size_t fields_used_before);

    RunErrors& errors_;
    std::FILE* file_ = nullptr;
    std::string input_name_;
    TSegmentView segment_;
    ShortTextCode identifier_code_ = PackShortText("");
    std::size_t fields_in_use_ = 0;  // fields of segment_ that may hold text
    // Whether the last character other than a skipped one was the segment terminator (or the
    // end of an ISA header): a file that ends after anything else ended prematurely.
    bool last_was_terminator_ = true;
    // The record of texts that CurrentSegment hands out, and whether it shows segment_.
    mutable TAnsiRecord record_;
    mutable bool record_matches_segment_ = true;

    // One block: the read buffer, one byte after it for the stop mark of the scanner, then
    // the field rooms. The scanner takes runs of element text from the buffer at once; a
    // run ends at a character that is not text, which the stop mark always is.
    std::unique_ptr<char[]> storage_ =
        std::make_unique<char[]>(kReadBufferSize + 1 + kSegmentFields * kFieldRoom);
    char* const read_buffer_ = storage_.get();
    std::size_t read_position_ = 0;
    std::size_t read_end_ = 0;
    std::array<CharacterClass, 256> classes_{};
    char stop_mark_ = 0;  // a character that is not text under the current delimiters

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
