// N3 and N4 segment bodies and the ZIP rule.
#include "segments/address_segments.h"

namespace segments {

// Builds the N3 and N4 address segments, cutting meaningless zeros from the ZIP code before it is
// written.
std::string_view n4_zip_code(std::string_view zip) {
    // Five leading zeros drop the whole code, even "000001234".
    if (zip.substr(0, 5) == "00000") return {};
    // "123450000" becomes "12345", while "123456789" stays whole.
    if (zip.size() > 5 && zip.substr(5) == "0000") return zip.substr(0, 5);
    return zip;
}

void append_n3(x12out::SegmentBuffer& seg, std::string_view line1, std::string_view line2) {
    seg.begin("N3");
    seg.element(line1, 55);
    seg.element(line2, 55);
}

void append_n4(x12out::SegmentBuffer& seg, std::string_view city, std::string_view state, std::string_view zip,
               std::string_view country, size_t zip_width) {
    seg.begin("N4");
    seg.element(city, 30);
    seg.element(state, 2);
    seg.element(n4_zip_code(zip), zip_width);
    seg.element(country, 3);
}

}  // namespace segments
