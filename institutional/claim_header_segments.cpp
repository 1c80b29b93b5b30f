// CLM, CL1 and the EPSDT referral CRC: the claim's own segments from the claim header
// (record 20), the type of bill (40), the payer's indicators (30) and the trailer (90).
#include "emc/field_value.h"
#include "institutional/claim_information.h"
#include "institutional/claim_total_charge.h"
#include "segments/field_tests.h"
#include "segments/screening_referral.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// CLM05: facility code (the type of bill's first two characters), "A", frequency code (its
// third). Characters a short type of bill does not have are absent: without a third
// character the composite ends after "A".
void append_facility_composite(x12out::SegmentBuffer& seg, const emc::FieldValue& type_of_bill) {
    seg.raw(type_of_bill.slice(0, 2));
    seg.component_separator();
    seg.raw("A");
    std::string_view frequency = type_of_bill.slice(2, 1);
    if (!frequency.empty()) {
        seg.component_separator();
        seg.raw(frequency);
    }
    seg.element_separator();
}

}  // namespace

std::string_view patient_control_number(ClaimState& claim, emc::FieldValue& value) {
    claim.field(fields::r20::patient_control_number, value);
    return value.slice(0, 38);
}

void CLM_2300(x12out::Output& x12, ClaimState& claim) {
    const bool is_4010 = x12.guide.is_4010();
    emc::FieldValue value, other;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CLM");

    seg.element(patient_control_number(claim, value));
    claim.field(fields::r90::total_covered_charges, value);
    claim.field(fields::r90::total_non_covered_charges, other);
    seg.element(claim_total_charge(value.view(), other.view()));
    seg.empty_element();
    seg.empty_element();

    claim.field(fields::r40::type_of_bill, value);
    append_facility_composite(seg, value);

    if (is_4010) {
        claim.field(fields::r20::provider_signature, value);
        seg.element(segments::is_blank(value.view()) ? std::string_view("Y") : value.view());
    } else {
        seg.empty_element();
    }
    claim.field(fields::r20::accept_assignment, value);
    seg.element(value.slice(0, 1));
    claim.field(fields::r30::assignment_of_benefits, value);
    seg.element(value.slice(0, 1));
    claim.field(fields::r30::release_of_information, value);
    seg.element(value.at(0) == 'R' ? std::string_view("M") : value.slice(0, 1));

    for (int element = 10; element <= 17; ++element) seg.empty_element();
    seg.element(is_4010 ? "Y" : "");
    seg.empty_element();
    claim.field(fields::r20::delay_reason, value);
    seg.element(value.view(), 2);
    x12.emit(1, 0);
}

void CL1_2300(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CL1");
    claim.field(fields::r20::admission_type, value);
    seg.element(value.slice(0, 1));
    claim.field(fields::r20::admission_source, value);
    std::string_view source = value.slice(0, 1);
    if (!x12.guide.is_4010() && segments::is_blank(source)) source = "9";
    seg.element(source);
    claim.field(fields::r20::patient_status, value);
    seg.element(value.view(), 2);
    x12.emit(1, 4);
}

void CRC_2300(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue referral, condition_1, condition_2, condition_3;
    claim.field(fields::r20::epsdt_referral, referral);
    claim.field(fields::r20::epsdt_condition_1, condition_1);
    claim.field(fields::r20::epsdt_condition_2, condition_2);
    claim.field(fields::r20::epsdt_condition_3, condition_3);
    segments::CRC_screening(x12, referral, condition_1, condition_2, condition_3);
}

}  // namespace institutional
