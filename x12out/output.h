// The output side of a conversion run, shared by both converters: the delimiter set, the
// segment being assembled and its emission into ANSI837.DAT, the counts of the open
// transaction set (segments, HL numbers), the guide of the claim being written, the loop
// level reached with the envelope counters, and the clock the envelopes read.
#pragma once

#include <cstddef>

#include "x12out/clock.h"
#include "x12out/delimiter_set.h"
#include "x12out/envelope_counters.h"
#include "x12out/guide.h"
#include "x12out/loop_level.h"
#include "x12out/output_file.h"
#include "x12out/segment_buffer.h"

namespace x12out {

// HL numbers of the open hierarchy levels, the parents that later HL segments name.
struct HierarchyNumbers {
    int billing_provider = 0;
    int subscriber = 0;
    int patient = 0;
};

class Output {
public:
    Output(DelimiterSet delimiter_set, OutputFile& output_file, const Clock& local_clock);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Emit segment: strips trailing element separators; writes the segment with its
    // terminator when it is longer than minimum_length and holds an element, counting it;
    // empties the buffer. Returns whether it was written.
    bool emit(unsigned count_increment, size_t minimum_length);

    // Prints a writer's segment label when the build-time trace switch is on.
    static void trace_label(const char* label);

    const DelimiterSet delimiters;
    OutputFile& file;
    const Clock& clock;

    SegmentBuffer segment;
    unsigned long segment_count = 0;  // segments of the open transaction set (SE01)
    int hl_counter = 0;               // HL segments written in the open transaction set
    HierarchyNumbers hl;
    Guide guide;
    LoopLevel loop = LoopLevel::kNothingOpen;
    EnvelopeCounters envelope;
};

}  // namespace x12out
