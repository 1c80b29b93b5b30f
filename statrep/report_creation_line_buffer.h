// The line buffer of the report writer: a response or service line block is assembled here
// and written to the report file in one pass. Every line ends in CR LF.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace statrep {

inline constexpr std::size_t kLineBufferSlots = 4097;
inline constexpr const char* kReportLineEnd = "\r\n";

class LineBuffer {
public:
    explicit LineBuffer(std::ostream& output) : output_(output) {}

    // Adds text to the line being built in the slot at the write index.
    void Append(std::string_view text) { block_ += text; }
    void AppendBlanks(std::size_t count) { block_.append(count, ' '); }
    // Adds a CCYYMMDD date or CCYYMMDD-CCYYMMDD range as MM/DD/CCYY (nothing for another text).
    void AppendX12Date(std::string_view text);
    // Ends the line being built and moves to the next slot. When no slot is left the lines
    // so far are written out first, so a block of any length keeps its order.
    void EndLine();
    void AddLine(std::string_view text) {
        Append(text);
        EndLine();
    }
    // Writes the slots up to the write index, empties them and starts again at slot 0.
    void FlushLines();

    std::size_t WriteIndex() const { return index_; }

private:
    std::ostream& output_;
    // The lines of the slots one after the other, each with its line end, then the line
    // being built: written out in one pass, its storage kept for the next block.
    std::string block_;
    std::size_t index_ = 0;
};

}  // namespace statrep
