// Assembling the billing provider's PRV.
#include "segments/billing_taxonomy.h"

#include "segments/field_tests.h"

namespace segments {

void PRV_billing_provider(x12out::Output& x12, std::string_view role_hint, std::string_view taxonomy) {
    bool mode_4010 = x12.guide.is_4010();
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PRV");
    seg.element(mode_4010 && role_hint == "PT" ? "PT" : "BI");
    seg.element(mode_4010 ? "ZZ" : "PXC");
    seg.element_cut(taxonomy, guide_width(x12.guide, 30, 50));
    // "PRV*BI*PXC" is 10 characters: a PRV without taxonomy code is not written.
    x12.emit(1, 10);
}

}  // namespace segments
