// Assembling the EPSDT referral CRC.
#include "segments/screening_referral.h"

#include "segments/field_tests.h"

namespace segments {

void CRC_screening(x12out::Output& x12, std::string_view referral, std::string_view condition_1,
                   std::string_view condition_2, std::string_view condition_3) {
    if (is_blank(referral)) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CRC");
    seg.element("ZZ");
    seg.element(referral, 9);
    seg.element(referral.substr(0, 1) == "N" ? std::string_view("NU") : condition_1, 9);
    seg.element(condition_2, 9);
    seg.element(condition_3, 9);
    x12.emit(1, 7);
}

}  // namespace segments
