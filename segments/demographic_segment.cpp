// Assembling DMG.
#include "segments/demographic_segment.h"

namespace segments {

void DMG(x12out::Output& x12, std::string_view birth_date, std::string_view gender) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("DMG");
    seg.element("D8");
    seg.element(birth_date);
    seg.element(gender);
    x12.emit(1, 0);
}

}  // namespace segments
