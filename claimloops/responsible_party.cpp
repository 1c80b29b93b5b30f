// Name and address of the responsible party (CB0 record).
#include "claimloops/responsible_party.h"

#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/text_tests.h"

namespace claimloops {

bool NM1_2010BC(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010BC");
    if (!x12.guide.is_4010() || x12.guide.is_dental()) return false;
    emc::FieldValue last, first, middle;
    claim.field(emc::CB0, 0, 4, last);
    if (segments::is_blank(last.view())) return false;
    claim.field(emc::CB0, 0, 5, first);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("QD");
    if (!segments::is_blank(first.view())) {
        claim.field(emc::CB0, 0, 6, middle);
        seg.element("1");
        seg.element_cut(last.view(), 35);
        seg.element_cut(first.view(), 25);
        seg.element(middle.view(), 25);
    } else {
        seg.element("2");
        seg.element_cut(last.view(), 35);
    }
    return x12.emit(1, 0);
}

void N3_2010BC(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010BC");
    emc::FieldValue line1, line2;
    claim.field(emc::CB0, 0, 7, line1);
    claim.field(emc::CB0, 0, 8, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2010BC(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010BC");
    emc::FieldValue city, state, zip, country;
    claim.field(emc::CB0, 0, 9, city);
    claim.field(emc::CB0, 0, 10, state);
    claim.field(emc::CB0, 0, 11, zip);
    claim.field(emc::CB0, 0, 14, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
    x12.emit(1, 4);
}

void write_responsible_party_loop(x12out::Output& x12, professional::ClaimState& claim) {
    if (!NM1_2010BC(x12, claim)) return;
    N3_2010BC(x12, claim);
    N4_2010BC(x12, claim);
}

}  // namespace claimloops
