// Build-only emission: a writer assembles its segment as usual, and the text it would
// write is kept instead of written (used to compare the pay-to with the billing provider).
#pragma once

#include "emc/bounded_text.h"
#include "x12out/segment_buffer.h"

namespace claimloops {

// Removes the trailing separators, keeps the text when it is longer than the minimum
// length (empty otherwise, as emit segment would write nothing) and empties the buffer.
// Nothing is written or counted.
template <size_t N>
void keep_built_segment(x12out::SegmentBuffer& segment, size_t minimum_length, emc::BoundedText<N>& kept) {
    segment.strip_trailing_separators();
    if (segment.size() > minimum_length) {
        kept = segment.text();
    } else {
        kept.clear();
    }
    segment.clear();
}

}  // namespace claimloops
