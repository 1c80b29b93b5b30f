// The subscriber level: HL and SBR (2000B), the subscriber's name, address, demographics
// and references (2010BA), then the payer name loop (2010BB).
#include "institutional/subscriber_loops.h"

#include "emc/field_value.h"
#include "institutional/payer_name_loop.h"
#include "segments/address_segments.h"
#include "segments/demographic_segment.h"
#include "segments/field_tests.h"
#include "segments/hierarchy_segment.h"
#include "segments/name_elements.h"
#include "segments/payer_responsibility.h"
#include "segments/reference_segments.h"
#include "x12out/date_values.h"

namespace institutional {

namespace {

namespace r20 = ub92::fields::r20;
namespace r30 = ub92::fields::r30;
namespace r31 = ub92::fields::r31;

constexpr size_t kAddressMinimumLength = 2;

// The payer's reference pairs that carry subscriber and claim identifiers.
constexpr std::pair<ub92::FieldRef, ub92::FieldRef> kReferencePairs[] = {
    {r30::reference_2_qualifier, r30::reference_2_value}, {r30::reference_3_qualifier, r30::reference_3_value}};

bool is_blank_field(ClaimState& claim, ub92::FieldRef ref) {
    emc::FieldValue value;
    claim.field(ref, value);
    return segments::is_blank(value.view());
}

// NM102 of the subscriber: a person ("1") unless, outside 5010 or for an employer
// (relationship "20"), no first name, middle name or suffix is present.
bool subscriber_is_person(const x12out::Guide& mode, ClaimState& claim) {
    emc::FieldValue relationship;
    claim.field(r30::patient_relationship, relationship);
    if (!mode.is_4010() && relationship.view() != "20") return true;
    return !is_blank_field(claim, r30::subscriber_first_name) || !is_blank_field(claim, r30::subscriber_middle_name) ||
           !is_blank_field(claim, r30::subscriber_suffix);
}

}  // namespace

bool patient_is_subscriber(ClaimState& claim) {
    emc::FieldValue relationship;
    claim.field(r30::patient_relationship, relationship);
    return relationship.view() == "18";
}

void HL_2000B(x12out::Output& x12, ClaimState& claim) {
    segments::HL(x12, segments::HierarchyLevel::kSubscriber, !patient_is_subscriber(claim));
}

void SBR_2000B(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue value, group_number;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SBR");
    claim.field(r30::payer_sequence_code, value);
    seg.element(segments::payer_responsibility_code(value.view()));
    seg.element(patient_is_subscriber(claim) ? "18" : "");
    claim.field(r30::group_number, group_number);
    if (segments::is_blank(group_number.view()) || segments::begins_with(group_number.view(), "UNKNOWN")) {
        group_number.clear();
    }
    seg.element(group_number.view(), 30);
    claim.field(r30::group_name, value);
    if (segments::is_blank(value.view())) {
        if (group_number.empty()) {
            claim.field(r30::insurance_plan_name, value);
        } else {
            value.clear();
        }
    }
    seg.element(value.view(), 60);
    for (int element = 5; element <= 8; ++element) seg.empty_element();
    claim.field(r30::claim_filing_indicator, value);
    seg.element(value.view());
    x12.emit(1, 0);
}

void NM1_2010BA(x12out::Output& x12, ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue last, first, middle, suffix, member;
    claim.field(r30::subscriber_last_name, last);
    claim.field(r30::subscriber_first_name, first);
    claim.field(r30::subscriber_middle_name, middle);
    claim.field(r30::subscriber_suffix, suffix);
    const bool person = subscriber_is_person(mode, claim);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_person_nm1(seg, mode, "IL", person, last.view(), first.view(), middle.view(), suffix.view());
    // The other addenda name an organisation subscriber without member identifier.
    if (person || !mode.is_other_addenda_5010()) {
        claim.field(r30::member_id, member);
        segments::append_identifier_elements(seg, "MI", member.view());
    }
    x12.emit(1, 0);
}

void N3_2010BA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(r31::subscriber_address_1, line1);
    claim.field(r31::subscriber_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, kAddressMinimumLength);
}

void N4_2010BA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue city, state, postal_code, country;
    claim.field(r31::subscriber_city, city);
    claim.field(r31::subscriber_state, state);
    claim.field(r31::subscriber_postal_code, postal_code);
    claim.field(r31::subscriber_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), postal_code.view(), country.view());
    x12.emit(1, kAddressMinimumLength);
}

void DMG_2010BA(x12out::Output& x12, ClaimState& claim) {
    const bool self = patient_is_subscriber(claim);
    emc::FieldValue birth_date, gender;
    claim.field(r30::subscriber_birth_date, birth_date);
    // A subscriber date that is no date (blank, zeros, an impossible day) is none: the
    // patient's own then serves when the patient is the subscriber.
    if (self && !x12out::is_calendar_date(birth_date.view())) claim.field(r20::patient_birth_date, birth_date);

    auto known = [](const emc::FieldValue& code, std::string_view codes) {
        return code.size() == 1 && codes.find(code.at(0)) != std::string_view::npos;
    };
    claim.field(r30::subscriber_gender, gender);
    if (self && !known(gender, "MFU")) claim.field(r20::patient_gender, gender);
    const char gender_code[2] = {known(gender, "MF") ? gender.at(0) : 'U', '\0'};
    segments::DMG(x12, birth_date.view(), gender_code);
}

void REF_2010BA(x12out::Output& x12, ClaimState& claim) {
    const bool mode_4010 = x12.guide.is_4010();
    emc::FieldValue qualifier, value;
    for (const auto& [qualifier_field, value_field] : kReferencePairs) {
        claim.field(qualifier_field, qualifier);
        claim.field(value_field, value);
        std::string_view code = qualifier.view();
        if (code == "SY" || (mode_4010 && (code == "23" || code == "IG"))) {
            segments::REF_2300(x12, code, value.view(), "REF_2010BA");
        }
    }
}

void REF_property_casualty_claim_number(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue qualifier, value;
    for (const auto& [qualifier_field, value_field] : kReferencePairs) {
        claim.field(qualifier_field, qualifier);
        if (qualifier.view() != "Y4") continue;
        claim.field(value_field, value);
        segments::REF_2300(x12, "Y4", value.view(), "REF_Y4");
        return;
    }
}

void write_subscriber_loops(x12out::Output& x12, ClaimState& claim) {
    HL_2000B(x12, claim);
    SBR_2000B(x12, claim);
    NM1_2010BA(x12, claim);
    N3_2010BA(x12, claim);
    N4_2010BA(x12, claim);
    DMG_2010BA(x12, claim);
    REF_2010BA(x12, claim);
    if (patient_is_subscriber(claim)) REF_property_casualty_claim_number(x12, claim);
    write_payer_name_loop(x12, claim);
}

}  // namespace institutional
