// The line buffer of the report writer: a response or service line block is assembled here
// and written to the report file in order. Every line ends in CR LF.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace statrep {

inline constexpr std::size_t kLineBufferSlots = 4097;
inline constexpr const char* kReportLineEnd = "\r\n";

class LineBuffer {
public:
    explicit LineBuffer(std::ostream& output) : output_(output) {}

    // Adds text to the line being built in the slot at the write index. Nothing is copied for
    // an empty text: before the first line the storage does not exist yet, and an empty view
    // may have no data at all, so neither pointer may go to memcpy.
    void Append(std::string_view text) {
        if (text.empty()) return;
        if (text.size() > capacity_ - size_) grow(text.size());
        std::memcpy(data_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
    void AppendBlanks(std::size_t count) {
        if (count == 0) return;
        if (count > capacity_ - size_) grow(count);
        std::memset(data_.get() + size_, ' ', count);
        size_ += count;
    }
    // Adds a CCYYMMDD date or CCYYMMDD-CCYYMMDD range as MM/DD/CCYY (nothing for another text).
    void AppendX12Date(std::string_view text);
    // Ends the line being built and moves to the next slot. When no slot is left the lines
    // so far are written out first, so a block of any length keeps its order.
    void EndLine() {
        Append(std::string_view(kReportLineEnd, 2));
        if (++index_ == kLineBufferSlots) FlushLines();
    }
    void AddLine(std::string_view text) {
        Append(text);
        EndLine();
    }
    // Ends a block: the next line goes to slot 0 again. The lines are kept until enough have
    // gathered to be written out in one large piece.
    void EndBlock() {
        index_ = 0;
        if (size_ >= kHandOverSize) write_out();
    }
    // Writes every line held, empties the slots and starts again at slot 0.
    void FlushLines() {
        index_ = 0;
        write_out();
    }

    std::size_t WriteIndex() const { return index_; }

private:
    static constexpr std::size_t kHandOverSize = 64 * 1024;
    void grow(std::size_t more);
    void write_out();

    std::ostream& output_;
    // The lines one after the other, each with its line end, then the line being built.
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t index_ = 0;
};

}  // namespace statrep
