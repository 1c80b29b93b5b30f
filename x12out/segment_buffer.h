// The segment being assembled: the segment ID and each element followed by the element
// separator, components joined by the writer. The buffer grows when a segment needs more
// room, so no element width can overrun it; its capacity is kept between segments.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "emc/text_helpers.h"
#include "x12out/delimiter_set.h"

namespace x12out {

class SegmentBuffer {
public:
    explicit SegmentBuffer(const DelimiterSet& delimiters) : delimiters_(delimiters) { text_.reserve(2048); }

    // Starts a segment: its ID followed by the separator.
    void begin(std::string_view segment_id) {
        text_.clear();
        element(segment_id);
    }
    // An element and its separator.
    void element(std::string_view value) {
        text_.append(value);
        text_.push_back(delimiters_.element);
    }
    // An element printed with a precision: at most max_width characters of the value.
    void element(std::string_view value, size_t max_width) {
        element(value.substr(0, value.size() < max_width ? value.size() : max_width));
    }
    // The cut and trim idiom: at most n characters, blanks removed at both ends.
    void element_cut(std::string_view value, size_t n) { element(emc::cut_and_trim(value, n)); }
    // An element formatted printf-style.
    void elementf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // An empty element.
    void empty_element() { text_.push_back(delimiters_.element); }

    // Inside a composite: text without a separator, and the component separator.
    void raw(std::string_view text) { text_.append(text); }
    void component_separator() { text_.push_back(delimiters_.component); }
    void element_separator() { text_.push_back(delimiters_.element); }

    std::string_view text() const { return text_; }
    size_t size() const { return text_.size(); }
    void clear() { text_.clear(); }

    // Whether anything follows the segment ID: its first separator stands within the
    // first four characters (IDs have two or three).
    bool has_element() const {
        std::string_view head = std::string_view(text_).substr(0, 4);
        return head.find(delimiters_.element) != std::string_view::npos;
    }

    // Removes trailing element separators (emit segment's first step).
    void strip_trailing_separators() {
        while (!text_.empty() && text_.back() == delimiters_.element) text_.pop_back();
    }

private:
    const DelimiterSet& delimiters_;
    std::string text_;
};

}  // namespace x12out
