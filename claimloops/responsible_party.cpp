// Name and address of the responsible party (CB0 record).
#include "claimloops/responsible_party.h"

#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/field_tests.h"

namespace claimloops {

// Writes the responsible party's name and address from the CB0 fields, with the name step deciding
// whether the loop exists at all. The loop writer goes on to the address only after a written NM1.
// The address writers test neither guide nor name, so a direct call to them passes by that rule.
bool NM1_2010BC(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010BC");
    if (!x12.guide.is_4010() || x12.guide.is_dental()) return false;
    emc::FieldValue last, first, middle;
    claim.field(emc::fields::cb0::responsible_last_name, last);
    if (segments::is_blank(last.view())) return false;
    claim.field(emc::fields::cb0::responsible_first_name, first);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("QD");
    // The first name decides the type: SMITH with ANN becomes a person with type 1, SMITH alone an
    // organisation with type 2. The middle name is read only for a person.
    if (!segments::is_blank(first.view())) {
        claim.field(emc::fields::cb0::responsible_middle_name, middle);
        seg.element("1");
        // The widths need no choice by guide, since 5010 has already left.
        seg.element_cut(last.view(), 35);
        seg.element_cut(first.view(), 25);
        seg.element(middle.view(), 25);
    } else {
        seg.element("2");
        seg.element_cut(last.view(), 35);
    }
    // Passes on what emit reports, so an NM1 that was not written also holds back the address.
    return x12.emit(1, 0);
}

void N3_2010BC(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010BC");
    emc::FieldValue line1, line2;
    claim.field(emc::fields::cb0::responsible_address_1, line1);
    claim.field(emc::fields::cb0::responsible_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2010BC(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010BC");
    emc::FieldValue city, state, zip, country;
    claim.field(emc::fields::cb0::responsible_city, city);
    claim.field(emc::fields::cb0::responsible_state, state);
    claim.field(emc::fields::cb0::responsible_zip, zip);
    claim.field(emc::fields::cb0::responsible_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
    x12.emit(1, 4);
}

void write_responsible_party_loop(x12out::Output& x12, professional::ClaimState& claim) {
    if (!NM1_2010BC(x12, claim)) return;
    N3_2010BC(x12, claim);
    N4_2010BC(x12, claim);
}

}  // namespace claimloops
