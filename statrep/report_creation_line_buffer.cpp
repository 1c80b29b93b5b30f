// The report's line buffer: assembling a block and writing it out in order.
#include "statrep/report_creation_line_buffer.h"

namespace statrep {

void LineBuffer::EndLine() {
    slots_[index_] += kReportLineEnd;
    ++index_;
    if (index_ == slots_.size()) FlushLines();
}

void LineBuffer::FlushLines() {
    std::size_t last = index_ < slots_.size() ? index_ : slots_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        output_ << slots_[i];
        slots_[i].clear();
    }
    index_ = 0;
}

}  // namespace statrep
