// CLM: the claim's identification, charge, place of service and indicators.
#include "claimloops/claim_information.h"
#include "emc/field_value.h"
#include "segments/field_tests.h"
#include "segments/code_lists.h"

namespace claimloops {

namespace {

// CLM05: place of service, facility code qualifier ("B" under 5010), frequency code.
void append_facility_composite(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue place, frequency;
    claim.field(emc::fields::fa0::place_of_service, emc::ClaimTable::kFirst, place);
    claim.claim_level.place_of_service = place.view().substr(0, 2);
    claim.field(emc::fields::ca0::claim_frequency, frequency);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.raw(place.view().substr(0, 2));
    seg.component_separator();
    if (!x12.guide.is_4010()) seg.raw("B");
    seg.component_separator();
    seg.raw(segments::is_blank(frequency.view()) ? std::string_view("1") : frequency.view());
    seg.element_separator();
}

// CLM11: up to three related-cause codes, then state and country of an accident; empty
// when no cause code is present.
void append_related_causes(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue accident, employment, other_accident, state, country;
    claim.field(emc::fields::ea0::accident_cause, accident);
    claim.field(emc::fields::ea0::employment_related, employment);
    claim.field(emc::fields::ea0::other_accident, other_accident);
    claim.field(emc::fields::ea0::accident_state, state);
    claim.field(emc::fields::ea0::accident_country, country);
    std::string_view codes[3];
    int count = 0;
    if (accident.at(0) == 'A') codes[count++] = "AA";
    else if (accident.at(0) == 'O') codes[count++] = "OA";
    if (employment.at(0) == 'Y') codes[count++] = "EM";
    if (other_accident.at(0) == 'Y' && !x12.guide.is_dental() && x12.guide.is_4010()) codes[count++] = "AP";

    x12out::SegmentBuffer& seg = x12.segment;
    if (count > 0) {
        bool place = !state.empty() || !country.empty();
        seg.raw(codes[0]);
        if (count > 1 || place) {
            seg.component_separator();
            seg.raw(codes[1]);
        }
        if (count > 2 || place) {
            seg.component_separator();
            seg.raw(codes[2]);
        }
        if (place) {
            seg.component_separator();
            seg.raw(state.view());
        }
        if (!country.empty()) {
            seg.component_separator();
            seg.raw(country.view());
        }
    }
    seg.element_separator();
}

}  // namespace

std::string_view special_program_codes(const x12out::Guide& mode) {
    if (mode.is_dental()) return "|01|02|03|05|";
    return mode.is_4010() ? "|01|02|03|05|07|08|09|" : "|02|03|05|09|";
}

std::string_view patient_control_number(professional::ClaimState& claim, emc::FieldValue& value) {
    claim.field(emc::fields::ca0::patient_control_number, value);
    if (segments::is_blank(value.view())) claim.field(emc::fields::ca0::patient_control_number_second_choice, value);
    return value.slice(0, 38);
}

void CLM_2300(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CLM_2300");
    for (size_t record = 2; record < claim.provider_identities.size(); ++record)
        claim.provider_identities[record].clear();
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CLM");

    seg.element(patient_control_number(claim, value));

    claim.field(emc::fields::xa0::total_charge, value);
    if (segments::is_blank(value.view())) claim.field(emc::fields::xa0::total_charge_second_choice, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));
    seg.empty_element();
    seg.empty_element();

    append_facility_composite(x12, claim);

    claim.field(emc::fields::ea0::provider_signature, value);
    seg.element(value.at(0) == 'Y' || value.at(0) == 'X' ? "Y" : "N");

    claim.field(emc::fields::ea0::assignment_code, value);
    bool assignment_to_c = value.at(0) == 'N' || (!mode.is_4010() && value.at(0) == 'P');
    seg.element(assignment_to_c ? std::string_view("C") : value.view());

    claim.field(emc::fields::da0::benefits_assignment, value);
    seg.element(value.view());

    claim.field(emc::fields::ea0::release_of_information, value);
    if (segments::is_blank(value.slice(0, 1))) {
        seg.element(mode.is_4010() ? "N" : "Y");
    } else {
        seg.element(value.slice(0, 1));
    }

    claim.field(emc::fields::da0::patient_signature_source, value);
    std::string_view signature_source = value.slice(0, 1);
    if (mode.is_dental() || (!mode.is_4010() && signature_source != "P")) signature_source = {};
    seg.element(signature_source);

    append_related_causes(x12, claim);

    // A special program code the guide does not know goes to REF "P4" instead.
    claim.field(emc::fields::ea0::special_program_code, value);
    claim.claim_level.special_program_flag = false;
    if (segments::list_has_code(special_program_codes(mode), value.view())) {
        seg.element(value.view());
    } else {
        seg.empty_element();
        claim.claim_level.special_program_flag = !segments::is_blank(value.view());
    }

    for (int element = 13; element <= 18; ++element) seg.empty_element();
    if (mode.is_dental()) {
        claim.field(emc::fields::ea0::predetermination_code, value);
        seg.element(value.view());
    } else {
        seg.empty_element();
    }
    claim.field(emc::fields::ea0::delay_reason, value);
    seg.element(value.view());
    x12.emit(1, 0);
}

}  // namespace claimloops
