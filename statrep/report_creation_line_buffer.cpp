// The report's line buffer: assembling a block and writing it out in order.
#include "statrep/report_creation_line_buffer.h"

#include "statrep/string_utilities.h"

namespace statrep {

void LineBuffer::AppendX12Date(std::string_view text) {
    char formatted[kFormattedDateMax];
    block_.append(formatted, FormatX12DateTo(text, formatted));
}

void LineBuffer::EndLine() {
    block_ += kReportLineEnd;
    ++index_;
    if (index_ == kLineBufferSlots) FlushLines();
}

void LineBuffer::FlushLines() {
    // Pieces under 1 KiB: a file stream hands a larger write straight to the system, one
    // call per block, where smaller ones gather in its buffer.
    constexpr std::size_t kPiece = 1000;
    for (std::size_t at = 0; at < block_.size(); at += kPiece) {
        std::size_t length = block_.size() - at < kPiece ? block_.size() - at : kPiece;
        output_.write(block_.data() + at, static_cast<std::streamsize>(length));
    }
    block_.clear();
    index_ = 0;
}

}  // namespace statrep
