// The report's line buffer: growing its storage and handing its lines to the report file.
#include "statrep/report/line_buffer.h"

#include "statrep/text/dates.h"

namespace statrep {

void LineBuffer::AppendX12Date(std::string_view text) {
    char formatted[kFormattedDateMax];
    Append(std::string_view(formatted, FormatX12DateTo(text, formatted)));
}

void LineBuffer::grow(std::size_t more) {
    std::size_t capacity = capacity_ == 0 ? 2 * kHandOverSize : capacity_;
    while (capacity - size_ < more) capacity *= 2;
    std::unique_ptr<char[]> data = std::make_unique<char[]>(capacity);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void LineBuffer::write_out() {
    // One large write: the file stream hands it to the system in one call.
    if (size_ > 0) output_.write(data_.get(), static_cast<std::streamsize>(size_));
    size_ = 0;
}

}  // namespace statrep
