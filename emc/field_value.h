// The text of one field read from the claim table, held inline so that reading a field
// never allocates.
#pragma once

#include <cstring>
#include <string_view>

#include "emc/claim_limits.h"

namespace emc {

class FieldValue {
public:
    FieldValue() { text_[0] = '\0'; }

    std::string_view view() const { return {text_, size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: reads like a text
    const char* c_str() const { return text_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The character at a position, or NUL past the end: positional reads of short values
    // see an absent character rather than whatever lies beyond.
    char at(size_t position) const { return position < size_ ? text_[position] : '\0'; }
    // Characters from a 0-based position, at most count of them; empty past the end.
    std::string_view slice(size_t position, size_t count) const {
        return position < size_ ? view().substr(position, count) : std::string_view();
    }

    void assign(std::string_view text) {
        size_ = text.size() < kRowWidth ? text.size() : kRowWidth;
        // The text may be a part of this value; an empty one may have no data at all.
        if (size_ > 0) std::memmove(text_, text.data(), size_);
        text_[size_] = '\0';
    }
    void clear() {
        size_ = 0;
        text_[0] = '\0';
    }
    char* data() { return text_; }
    void set_size(size_t size) {
        size_ = size;
        text_[size_] = '\0';
    }

private:
    // Only the characters up to the terminating NUL are ever read, and every change of
    // the size writes that NUL: the rest of the buffer is left as it is, so declaring a
    // value costs nothing.
    char text_[kRowWidth + 1];
    size_t size_ = 0;
};

}  // namespace emc
