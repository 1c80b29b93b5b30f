// The X12 reader: the ISA header with its delimiters, the segment scanner over a large read
// buffer, skipping to an envelope segment, and the ends of files.
#include "statrep/reader/x12_reader.h"

#include <array>
#include <cstring>

#include "statrep/platform/platform.h"

namespace statrep {

namespace {

std::string not_valid_message(const std::string& name, const char* reason) {
    return "Input file '" + name + "' is not a valid ANSI-277 " + reason;
}

// The segments that also end a skip to SE or to GE: the next envelope level has begun.
bool ends_skip(std::string_view wanted, ShortTextCode identifier) {
    using namespace segment_code;
    if (wanted == "SE") return identifier == kGT || identifier == kGE || identifier == kISA || identifier == kIEA;
    if (wanted == "GE") return identifier == kISA || identifier == kIEA;
    return false;
}

// The positions of the element separator in an ISA header (counted from 0): the header has
// fixed element widths, so the separator stands at these places and nowhere else before the
// component separator (104) and the segment terminator (105).
constexpr std::array<std::size_t, 16> kIsaSeparatorPositions = {3,  6,  17, 20, 31, 34, 50,  53,
                                                                69, 76, 81, 83, 89, 99, 101, 103};
constexpr std::size_t kIsaComponentSeparatorPosition = 104;

// True when the element separator stands at every element boundary and the elements between
// them (the repetition separator of a 5010 header included) hold printable characters only.
bool is_valid_interchange_header(const std::string& header) {
    const char separator = header[3];
    std::size_t next_boundary = 0;
    for (std::size_t pos = 3; pos < kIsaComponentSeparatorPosition; ++pos) {
        const char c = header[pos];
        if (next_boundary < kIsaSeparatorPositions.size() && pos == kIsaSeparatorPositions[next_boundary]) {
            if (c != separator) return false;
            ++next_boundary;
        } else if (c == separator || static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
            return false;
        }
    }
    return true;
}

// Characters that may stand before an ISA header: blanks and line breaks.
bool is_blank_or_line_break(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first character from p on whose class is not `text`, four characters a round; the
// stop mark after the buffer ends the run before any character after it is read.
template <typename CharacterClass>
const unsigned char* text_run_end(const unsigned char* p, const CharacterClass* classes, CharacterClass text) {
    for (;;) {
        if (classes[p[0]] != text) return p;
        if (classes[p[1]] != text) return p + 1;
        if (classes[p[2]] != text) return p + 2;
        if (classes[p[3]] != text) return p + 3;
        p += 4;
    }
}

}  // namespace

void X12Reader::OpenInput(const std::string& path) {
    CloseInput();
    file_segment_number_ = 0;
    group_segment_number_ = 0;
    group_number_ = 0;
    counters_ = ResponseCounters{};
    segment_ = TSegmentView{};
    identifier_code_ = PackShortText("");
    record_matches_segment_ = false;
    fields_in_use_ = 0;
    last_was_terminator_ = segment_terminator_ == kNoDelimiter;
    input_name_ = path;
    file_ = platform::OpenRegularFileForReading(path);
    if (!file_) throw InputOpenError(path);
}

void X12Reader::CloseInput() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    read_position_ = 0;
    read_end_ = 0;
}

bool X12Reader::fill_buffer() {
    keep_segment_texts();
    read_position_ = 0;
    read_end_ = file_ ? std::fread(read_buffer_, 1, kReadBufferSize, file_) : 0;
    read_buffer_[read_end_] = stop_mark_;
    return read_end_ > 0;
}

void X12Reader::keep_segment_texts() {
    const char* const buffer_end = read_buffer_ + kReadBufferSize;
    for (std::size_t i = 0; i < fields_in_use_; ++i) {
        std::string_view& field = segment_.Fields[i];
        if (field.empty() || field.data() < read_buffer_ || field.data() >= buffer_end) continue;
        char* room = field_room(i);
        std::memcpy(room, field.data(), field.size());
        field = std::string_view(room, field.size());
    }
}

void X12Reader::add_text(std::size_t index, const char* run, std::size_t length) {
    std::string_view& field = segment_.Fields[index];
    if (field.data() + field.size() == run) {
        // Nothing was dropped between the pieces: the view grows. A text in a field room
        // never ends where a run of the read buffer begins, the rooms lying after it.
        field = std::string_view(field.data(), field.size() + length);
    } else {
        char* room = field_room(index);
        if (field.data() != room) std::memcpy(room, field.data(), field.size());
        std::memcpy(room + field.size(), run, length);
        field = std::string_view(room, field.size() + length);
    }
}

void X12Reader::end_fields(std::size_t last_field, std::size_t fields_used_before) {
    fields_in_use_ = last_field + 1;
    for (std::size_t i = fields_in_use_; i < fields_used_before; ++i) segment_.Fields[i] = {};
}

const TAnsiRecord& X12Reader::CurrentSegment() const {
    if (!record_matches_segment_) {
        record_.Count = segment_.Count;
        for (std::size_t i = 0; i < kSegmentFields; ++i) {
            record_.Fields[i].assign(segment_.Fields[i].data(), segment_.Fields[i].size());
        }
        record_matches_segment_ = true;
    }
    return record_;
}

bool X12Reader::AtEnd() { return !buffer_ready(); }

// The segment terminator wins over an element separator of the same character; the component
// and repetition separators are element text like any printable character.
void X12Reader::classify_characters() {
    for (int c = 0; c < 256; ++c) {
        CharacterClass& cls = classes_[static_cast<std::size_t>(c)];
        if (c == segment_terminator_) {
            cls = kSegmentEnd;
        } else if (c == element_separator_) {
            cls = kElementEnd;
        } else if ((c >= 32 && c <= 126) || c == component_separator_ || c == repetition_separator_) {
            cls = kText;
        } else {
            cls = kSkipped;
        }
    }
    // Of the characters 0 to 31 at most two are text (component and repetition separator).
    int mark = 0;
    while (classes_[static_cast<std::size_t>(mark)] == kText) ++mark;
    stop_mark_ = static_cast<char>(mark);
    read_buffer_[read_end_] = stop_mark_;
}

int X12Reader::ended_prematurely() {
    return errors_.Fail(kExitEndedPrematurely, "Input file '" + input_name_ + "' ended prematurely");
}

int X12Reader::first_header_char(bool first) {
    int c = next_char();
    // Files saved by editors may begin with the UTF-8 byte-order mark.
    if (first && c == 0xEF) {
        const int second = next_char();
        const int third = next_char();
        if (second != 0xBB || third != 0xBF) return c;
        c = next_char();
    }
    // Blanks and line breaks before an interchange; after the first one also every other
    // character that cannot belong to the data, delimiters of the last interchange included.
    while (c != EOF && (is_blank_or_line_break(c) || (!first && classes_[static_cast<std::size_t>(c)] == kSkipped))) {
        c = next_char();
    }
    return c;
}

int X12Reader::ReadInterchangeHeader(bool first, bool& isInterchange) {
    isInterchange = false;
    int c = first_header_char(first);
    // Only the end of a file that held an interchange is a normal end: an empty or blank
    // file has no ISA.
    if (c == EOF && !first) return kExitSuccess;

    std::string header(kInterchangeHeaderLength, '\0');
    header[0] = static_cast<char>(c);
    for (size_t pos = 1; pos < 3; ++pos) header[pos] = static_cast<char>(next_char());
    if (c == EOF || header.compare(0, 3, "ISA") != 0) {
        return errors_.Fail(kExitInvalidFile,
                            not_valid_message(input_name_, "file (missing ISA segment)"));
    }
    isInterchange = true;

    int separator = next_char();
    if (separator == EOF) return ended_prematurely();
    header[3] = static_cast<char>(separator);
    size_t pos = 4;
    while (pos < kInterchangeHeaderLength) {
        c = next_char();
        if (c == EOF) return ended_prematurely();
        if ((c == '\r' || c == '\n') && c != separator && pos != 104 && pos != 105) continue;
        header[pos++] = static_cast<char>(c);
    }
    // A header whose elements are shifted or hold control characters would put its bytes
    // into the report, the summary and the import lines.
    if (!is_valid_interchange_header(header)) {
        return errors_.Fail(kExitInvalidFile, not_valid_message(input_name_, "file (invalid ISA segment)"));
    }

    interchange_version_ = header.substr(84, 5);
    interchange_control_number_ = header.substr(90, 9);
    element_separator_ = separator;
    repetition_separator_ =
        interchange_version_ == "00501" ? static_cast<unsigned char>(header[82]) : kNoDelimiter;
    component_separator_ = static_cast<unsigned char>(header[104]);
    segment_terminator_ = static_cast<unsigned char>(header[105]);
    last_was_terminator_ = true;
    classify_characters();
    return kExitSuccess;
}

int X12Reader::ReadSegment() {
    // A field takes the view of its first run of text as it is; a field that the read leaves
    // without text is emptied at its delimiter, and those the previous segment used beyond
    // the ones read now are emptied at the end.
    const std::size_t fields_used_before = fields_in_use_;
    record_matches_segment_ = false;
    std::size_t field_index = 0;
    bool field_has_text = false;
    bool significant_seen = false;  // a character other than a skipped one
    std::int32_t count = 0;
    const CharacterClass* const classes = classes_.data();
    const unsigned char* const buffer = reinterpret_cast<const unsigned char*>(read_buffer_);
    // The scanner works with pointers into the buffer; the read position is handed back to
    // the member before anything that refills the buffer or ends the read.
    const unsigned char* p = buffer + read_position_;
    const unsigned char* limit = buffer + read_end_;
    for (;;) {
        // A run of element text is taken at once, up to the character that would overflow;
        // the stop mark at the limit ends a run that reaches it.
        const unsigned char* const end = text_run_end(p, classes, kText);
        if (end != p) {
            const std::size_t run = static_cast<std::size_t>(end - p);
            std::string_view& field = segment_.Fields[field_index];
            const std::size_t held = field_has_text ? field.size() : 0;
            const std::size_t room = kElementLimit + 1 - held;  // the last one overflows
            if (run >= room) {
                read_position_ = static_cast<std::size_t>(p + room - buffer);
                field = {};  // an element that overflows is not kept
                end_fields(field_index, fields_used_before);
                segment_.Count = count;
                last_was_terminator_ = false;
                identifier_code_ = PackShortText(segment_.Fields[0]);
                return errors_.Fail(kExitCharacterCount, "Character count overflow: Segment " +
                                                             std::string(segment_.Fields[0]) + " ; Field " +
                                                             std::to_string(field_index));
            }
            if (!field_has_text) {
                field = std::string_view(reinterpret_cast<const char*>(p), run);
                field_has_text = true;
            } else {
                add_text(field_index, reinterpret_cast<const char*>(p), run);
            }
            significant_seen = true;
        }
        if (end == limit) {
            if (!field_has_text) segment_.Fields[field_index] = {};
            read_position_ = static_cast<std::size_t>(end - buffer);
            fields_in_use_ = field_index + 1;
            const bool filled = fill_buffer();
            p = buffer + read_position_;
            limit = buffer + read_end_;
            if (!filled) break;
            continue;
        }
        const CharacterClass cls = classes[*end];
        p = end + 1;
        if (cls == kSkipped) continue;
        if (!field_has_text) segment_.Fields[field_index] = {};
        ++count;
        if (count > kFieldLimit) {
            read_position_ = static_cast<std::size_t>(p - buffer);
            end_fields(field_index, fields_used_before);
            segment_.Count = count;
            last_was_terminator_ = cls == kSegmentEnd;
            identifier_code_ = PackShortText(segment_.Fields[0]);
            return errors_.Fail(kExitFieldCount, "Field count overflow: Segment " + std::string(segment_.Fields[0]));
        }
        if (cls == kSegmentEnd) {
            last_was_terminator_ = true;
            significant_seen = false;
            break;
        }
        significant_seen = true;
        ++field_index;
        field_has_text = false;
    }
    if (significant_seen) last_was_terminator_ = false;
    read_position_ = static_cast<std::size_t>(p - buffer);
    end_fields(field_index, fields_used_before);
    segment_.Count = count;
    // Text after the last delimiter of a file that ends without a terminator is not kept.
    if (static_cast<std::int32_t>(field_index) == count) segment_.Fields[field_index] = {};
    identifier_code_ = PackShortText(segment_.Fields[0]);
    ++file_segment_number_;
    ++group_segment_number_;
    if (AtEnd() && !last_was_terminator_) return ended_prematurely();
    return kExitSuccess;
}

int X12Reader::SkipToSegment(std::string_view identifier) {
    if (Identifier() == identifier) return kExitSuccess;
    for (;;) {
        // The end of the file before the wanted segment ends the skip; without this test a
        // file cut after a segment terminator would be read again and again.
        if (AtEnd()) return ended_prematurely();
        int result = ReadSegment();
        if (result != kExitSuccess) return result;
        if (Identifier() == identifier) return kExitSuccess;
        if (ends_skip(identifier, identifier_code_)) return kExitSuccess;
    }
}

}  // namespace statrep
