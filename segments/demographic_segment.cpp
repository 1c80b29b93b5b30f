// Assembling DMG.
#include "segments/demographic_segment.h"

#include "x12out/date_values.h"

namespace segments {

bool DMG(x12out::Output& x12, std::string_view birth_date, std::string_view gender) {
    if (!x12out::is_calendar_date(birth_date)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("DMG");
    seg.element("D8");
    seg.element(birth_date);
    seg.element(gender);
    return x12.emit(1, 0);
}

}  // namespace segments
