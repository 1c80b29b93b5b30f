// Buffered line reading with a one-line push-back.
#include "emc/line_source.h"

#include <cstring>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"

namespace emc {

namespace {
constexpr size_t kBufferBytes = 1 << 18;
}

LineSource::LineSource(std::FILE* file, size_t max_line)
    : file_(file), max_line_(max_line), buffer_(kBufferBytes), last_copy_(max_line) {}

bool LineSource::fill() {
    if (eof_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (got == 0) {
        if (std::ferror(file_)) throw FatalError(kExitInputNotFound, message_input_read_failed());
        eof_ = true;
        return false;
    }
    end_ += got;
    return true;
}

bool LineSource::read_line(std::string_view& line) {
    if (pushed_back_) {
        pushed_back_ = false;
        ++line_number_;
        line = last_line_;
        return true;
    }
    for (;;) {
        size_t available = end_ - begin_;
        size_t window = available < max_line_ ? available : max_line_;
        const char* start = buffer_.data() + begin_;
        const void* feed = std::memchr(start, '\n', window);
        size_t length = 0;
        if (feed) {
            length = static_cast<size_t>(static_cast<const char*>(feed) - start) + 1;
        } else if (window == max_line_) {
            length = max_line_;
        } else if (!fill()) {
            if (available == 0) return false;
            length = available;  // a last line without a line feed
        } else {
            continue;
        }
        std::memcpy(last_copy_.data(), start, length);
        begin_ += length;
        last_line_ = std::string_view(last_copy_.data(), length);
        ++line_number_;
        line = last_line_;
        return true;
    }
}

}  // namespace emc
