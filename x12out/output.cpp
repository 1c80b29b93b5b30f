// Segment emission.
#include "x12out/output.h"

#include <cstdio>

#include "emc/trace_switches.h"

namespace x12out {

Output::Output(DelimiterSet delimiter_set, OutputFile& output_file, const Clock& local_clock)
    : delimiters(delimiter_set), file(output_file), clock(local_clock), segment(delimiters) {}

bool Output::emit(unsigned count_increment, size_t minimum_length) {
    segment.strip_trailing_separators();
    // A segment is written when it is longer than its minimum and carries at least one
    // element: nothing but its ID ("SBR", "SV3") is no segment a receiver accepts.
    bool written = segment.size() > minimum_length && segment.has_element();
    if (written) {
        file.write(segment.text());
        file.put(delimiters.terminator);
        segment_count += count_increment;
    }
    segment.clear();
    return written;
}

void Output::trace_label(const char* label) {
    if constexpr (emc::kTraceEnabled) std::fprintf(stderr, "%s\n", label);
}

}  // namespace x12out
