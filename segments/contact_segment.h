// The PER segment: contact function "IC", the contact name, then communication number pairs
// (qualifier and number) packed one after another, an extension only after a number. The
// guides require the first pair (PER03/PER04), so a contact that ends without a number is
// not a segment to send.
#pragma once

#include <string_view>

#include "x12out/segment_buffer.h"

namespace segments {

class ContactSegment {
public:
    // Starts "PER*IC*name" in the buffer, the name printed with at most name_width characters;
    // numbers are cut to number_width and trimmed.
    ContactSegment(x12out::SegmentBuffer& segment, std::string_view name, size_t name_width, size_t number_width);

    // Appends the pair when the number, cut and trimmed, is not empty; returns whether it did.
    bool number(std::string_view qualifier, std::string_view number);
    // Appends "EX" and the extension when a number was appended and the extension, cut and
    // trimmed, is not empty.
    void extension(std::string_view extension);

    bool has_number() const { return has_number_; }

    // True when the segment is ready to emit; a contact without a number is cleared from the
    // buffer instead.
    bool complete();

private:
    x12out::SegmentBuffer& segment_;
    size_t number_width_;
    bool has_number_ = false;
};

}  // namespace segments
