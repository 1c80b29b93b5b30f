// printf-style elements of the segment buffer.
#include "x12out/segment_buffer.h"

#include <cstdio>

namespace x12out {

void SegmentBuffer::elementf(const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0) needed = 0;
    if (static_cast<size_t>(needed) < sizeof small) {
        text_.append(small, static_cast<size_t>(needed));
    } else {
        size_t start = text_.size();
        text_.resize(start + static_cast<size_t>(needed) + 1);
        std::vsnprintf(text_.data() + start, static_cast<size_t>(needed) + 1, format, again);
        text_.resize(start + static_cast<size_t>(needed));
    }
    va_end(again);
    text_.push_back(delimiters_.element);
}

}  // namespace x12out
