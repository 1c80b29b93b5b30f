// PRV and REF rules of the dental assistant surgeon.
#include "segments/assistant_surgeon.h"

#include "segments/field_tests.h"

namespace segments {

void PRV_assistant_surgeon(x12out::Output& x12, const ProviderEntry& entry) {
    for (const ProviderEntry::Identifier& slot : entry.secondaries) {
        if (slot.qualifier != "ZZ" && slot.qualifier != "PXC") continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("PRV");
        seg.element("AS");
        seg.element(x12.guide.is_4010() ? "ZZ" : "PXC");
        seg.element_cut(slot.identifier.view(), guide_width(x12.guide, 30, 50));
        x12.emit(1, 0);
        return;
    }
}

ProviderReferenceRules assistant_reference_rules(const x12out::Guide& mode, const char* trace_label, int limit_5010,
                                                 bool payer_identifier) {
    return ProviderReferenceRules{trace_label,
                                  mode.is_4010() ? 1 : limit_5010,
                                  "1G",
                                  "|24|34|XX|ZZ|PXC|",
                                  mode.is_4010() ? "|1G|" : "|EI|SY|",
                                  guide_width(mode, 30, 50),
                                  payer_identifier && !mode.is_4010()};
}

}  // namespace segments
