// N3 and N4 segment bodies shared by the claim-level loops: address lines of at most 55
// characters, and city, state, ZIP and country with the ZIP rule.
#pragma once

#include <string_view>

#include "x12out/segment_buffer.h"

namespace segments {

// The ZIP rule of every N4: a ZIP whose first five characters are "00000" is written
// empty; a ZIP whose characters after the fifth are exactly "0000" loses them.
std::string_view n4_zip_code(std::string_view zip);

// Starts an N3 segment: N301 and N302, each at most 55 characters.
void append_n3(x12out::SegmentBuffer& seg, std::string_view line1, std::string_view line2);

// Starts an N4 segment: N401 at most 30 characters, N402 at most 2, N403 the ZIP after
// the ZIP rule at most zip_width (11 unless a loop allows more), N404 at most 3 (pass an
// empty country where the loop has none).
void append_n4(x12out::SegmentBuffer& seg, std::string_view city, std::string_view state, std::string_view zip,
               std::string_view country, size_t zip_width = 11);

}  // namespace segments
