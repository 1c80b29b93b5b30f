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
    last_significant_ = kNoDelimiter;
    input_name_ = path;
    file_ = platform::OpenRegularFileForReading(path);
    if (!file_) throw InputOpenError(path);
}

void X12Reader::CloseInput() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

int X12Reader::next_char() { return file_ ? std::getc(file_) : EOF; }

bool X12Reader::AtEnd() {
    int c = next_char();
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
}

bool X12Reader::is_delimiter(int c) const {
    return c == element_separator_ || c == component_separator_ || c == segment_terminator_ ||
           c == repetition_separator_;
}

// The next character that is printable or one of the delimiters; EOF when none is left.
int X12Reader::next_significant_char() {
    int c;
    while ((c = next_char()) != EOF) {
        if ((c >= 32 && c <= 126) || is_delimiter(c)) return c;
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
    return kExitSuccess;
}

int X12Reader::ReadSegment() {
    current_ = TAnsiRecord{};
    std::string buffer;
    size_t field_index = 0;
    int c;
    while ((c = next_significant_char()) != EOF) {
        last_significant_ = c;
        if (c == element_separator_ || c == segment_terminator_) {
            current_.Fields[field_index] = buffer;
            ++current_.Count;
            if (current_.Count > kFieldLimit) {
                return errors_.Fail(kExitFieldCount,
                                    "Field count overflow: Segment " + current_.Fields[0]);
            }
            if (c == segment_terminator_) break;
            buffer.clear();
            ++field_index;
        } else {
            buffer.push_back(static_cast<char>(c));
            if (buffer.size() > kElementLimit) {
                return errors_.Fail(kExitCharacterCount, "Character count overflow: Segment " +
                                                             current_.Fields[0] + " ; Field " +
                                                             std::to_string(field_index));
            }
        }
    }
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
