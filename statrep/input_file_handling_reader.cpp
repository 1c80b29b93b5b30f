#include "statrep/input_file_handling_reader.h"

#include "statrep/platform.h"

namespace statrep {

namespace {

std::string not_valid_message(const std::string& name, const char* reason) {
    return "Input file '" + name + "' is not a valid ANSI-277 " + reason;
}

// The segments that also end a skip to SE or to GE: the next envelope level has begun.
bool ends_skip(std::string_view wanted, const std::string& identifier) {
    if (wanted == "SE") {
        return identifier == "GT" || identifier == "GE" || identifier == "ISA" || identifier == "IEA";
    }
    if (wanted == "GE") return identifier == "ISA" || identifier == "IEA";
    return false;
}

}  // namespace

void X12Reader::OpenInput(const std::string& path) {
    CloseInput();
    file_segment_number_ = 0;
    group_segment_number_ = 0;
    group_number_ = 0;
    counters_ = ResponseCounters{};
    current_ = TAnsiRecord{};
    fields_in_use_ = 0;
    last_significant_ = kNoDelimiter;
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
    read_position_ = 0;
    read_end_ = file_ ? std::fread(read_buffer_.get(), 1, kReadBufferSize, file_) : 0;
    return read_end_ > 0;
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
}

// The next character that is printable or one of the delimiters; EOF when none is left.
int X12Reader::next_significant_char() {
    int c;
    while ((c = next_char()) != EOF) {
        if (classes_[static_cast<std::size_t>(c)] != kSkipped) return c;
    }
    return EOF;
}

int X12Reader::ended_prematurely() {
    return errors_.Fail(kExitEndedPrematurely, "Input file '" + input_name_ + "' ended prematurely");
}

int X12Reader::ReadInterchangeHeader(bool first, bool& isInterchange) {
    isInterchange = false;
    int c = first ? next_char() : next_significant_char();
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

    interchange_version_ = header.substr(84, 5);
    interchange_control_number_ = header.substr(90, 9);
    element_separator_ = separator;
    repetition_separator_ =
        interchange_version_ == "00501" ? static_cast<unsigned char>(header[82]) : kNoDelimiter;
    component_separator_ = static_cast<unsigned char>(header[104]);
    segment_terminator_ = static_cast<unsigned char>(header[105]);
    last_significant_ = segment_terminator_;
    classify_characters();
    return kExitSuccess;
}

int X12Reader::ReadSegment() {
    // Empty the fields the previous segment used, keeping their storage for this one.
    for (std::size_t i = 0; i < fields_in_use_; ++i) current_.Fields[i].clear();
    current_.Count = 0;
    std::size_t field_index = 0;
    fields_in_use_ = 1;
    std::string* field = &current_.Fields[0];
    while (buffer_ready()) {
        // A run of element text is taken at once, up to the character that would overflow.
        const unsigned char* const begin =
            reinterpret_cast<const unsigned char*>(read_buffer_.get()) + read_position_;
        const unsigned char* const end = begin + (read_end_ - read_position_);
        const unsigned char* p = begin;
        while (p < end && classes_[*p] == kText) ++p;
        if (p > begin) {
            const std::size_t run = static_cast<std::size_t>(p - begin);
            const std::size_t room = kElementLimit + 1 - field->size();  // the last one overflows
            if (run >= room) {
                read_position_ += room;
                last_significant_ = begin[room - 1];
                field->clear();  // an element that overflows is not kept
                return errors_.Fail(kExitCharacterCount, "Character count overflow: Segment " +
                                                             current_.Fields[0] + " ; Field " +
                                                             std::to_string(field_index));
            }
            field->append(reinterpret_cast<const char*>(begin), run);
            last_significant_ = p[-1];
            read_position_ += run;
            if (p == end) continue;
        }
        const unsigned char c = *p;
        ++read_position_;
        const CharacterClass cls = classes_[c];
        if (cls == kSkipped) continue;
        last_significant_ = c;
        ++current_.Count;
        if (current_.Count > kFieldLimit) {
            return errors_.Fail(kExitFieldCount, "Field count overflow: Segment " + current_.Fields[0]);
        }
        if (cls == kSegmentEnd) break;
        ++field_index;
        fields_in_use_ = field_index + 1;
        field = &current_.Fields[field_index];
    }
    // Text after the last delimiter of a file that ends without a terminator is not kept.
    if (static_cast<std::int32_t>(field_index) == current_.Count) field->clear();
    ++file_segment_number_;
    ++group_segment_number_;
    if (AtEnd() && last_significant_ != segment_terminator_) return ended_prematurely();
    return kExitSuccess;
}

int X12Reader::SkipToSegment(std::string_view identifier) {
    if (current_.Fields[0] == identifier) return kExitSuccess;
    for (;;) {
        // The end of the file before the wanted segment ends the skip; without this test a
        // file cut after a segment terminator would be read again and again.
        if (AtEnd()) return ended_prematurely();
        int result = ReadSegment();
        if (result != kExitSuccess) return result;
        const std::string& id = current_.Fields[0];
        if (id == identifier) return kExitSuccess;
        if (ends_skip(identifier, id)) return kExitSuccess;
    }
}

}  // namespace statrep
