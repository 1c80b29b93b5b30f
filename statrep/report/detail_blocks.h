// The status and service line blocks of the report: the writer calls them at their places in
// every receiver, provider and claim block and after every service line. They add their
// lines to the writer's line buffer, which the writer flushes after them.
#pragma once

#include <string_view>

#include "statrep/report/line_buffer.h"

namespace statrep {

class ReportDetailBlocks {
public:
    virtual ~ReportDetailBlocks() = default;
    // The status block of the level "2200B", "2200C" or "2200D" (every claim, also a 2200E).
    virtual void WriteStatusBlock(std::string_view level, LineBuffer& lines) = 0;
    // The block of service line `number` (1, 2, ...) of the current claim.
    virtual void WriteServiceLineBlock(int number, LineBuffer& lines) = 0;
};

}  // namespace statrep
