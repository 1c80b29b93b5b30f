// The patient level: HL and PAT (2000C), the patient's name, address, demographics and
// references (2010CA), written when the patient is not the subscriber.
#include "institutional/patient_loops.h"

#include "emc/field_value.h"
#include "institutional/subscriber_loops.h"
#include "segments/address_segments.h"
#include "segments/demographic_segment.h"
#include "segments/field_tests.h"
#include "segments/hierarchy_segment.h"
#include "segments/name_elements.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r20 = ub92::fields::r20;
namespace r25 = ub92::fields::r25;
namespace r30 = ub92::fields::r30;

constexpr size_t kAddressMinimumLength = 2;

// Relationship codes the 5010 guide knows for a patient who is not the subscriber.
bool is_5010_relationship(std::string_view code) {
    for (std::string_view known : {"01", "19", "20", "21", "39", "40", "53", "G8"}) {
        if (code == known) return true;
    }
    return false;
}

}  // namespace

void HL_2000C(x12out::Output& x12) { segments::HL(x12, segments::HierarchyLevel::kPatient, false); }

void PAT_2000C(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue relationship;
    claim.field(r30::patient_relationship, relationship);
    std::string_view code = relationship.view();
    if (!x12.guide.is_4010() && !is_5010_relationship(code)) code = "G8";
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PAT");
    seg.element(code);
    // "PAT" alone carries nothing.
    x12.emit(1, 3);
}

void NM1_2010CA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue last, first, middle, suffix;
    claim.field(r25::patient_last_name, last);
    claim.field(r25::patient_first_name, first);
    claim.field(r25::patient_middle_name, middle);
    claim.field(r25::patient_suffix, suffix);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_person_nm1(seg, x12.guide, "QC", true, last.view(), first.view(), middle.view(), suffix.view());
    if (x12.guide.is_4010()) {
        emc::FieldValue member;
        claim.field(r30::patient_member_id, member);
        segments::append_identifier_elements(seg, "MI", member.view());
    }
    x12.emit(1, 0);
}

void N3_2010CA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(r25::patient_address_1, line1);
    claim.field(r25::patient_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, kAddressMinimumLength);
}

void N4_2010CA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue city, state, postal_code, country;
    claim.field(r25::patient_city, city);
    claim.field(r20::patient_state, state);
    claim.field(r20::patient_postal_code, postal_code);
    claim.field(r20::patient_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), postal_code.view(), country.view());
    x12.emit(1, kAddressMinimumLength);
}

void DMG_2010CA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue birth_date, gender;
    claim.field(r20::patient_birth_date, birth_date);
    claim.field(r20::patient_gender, gender);
    segments::DMG(x12, birth_date.view(), gender.slice(0, 1));
}

void REF_2010CA(x12out::Output& x12, ClaimState& claim) {
    if (!x12.guide.is_other_addenda_5010()) return;
    emc::FieldValue qualifier, value;
    for (auto [qualifier_field, value_field] : {std::pair{r30::reference_2_qualifier, r30::reference_2_value},
                                                std::pair{r30::reference_3_qualifier, r30::reference_3_value}}) {
        claim.field(qualifier_field, qualifier);
        claim.field(value_field, value);
        if (segments::is_blank(value.view())) continue;
        if (qualifier.view() == "1W" || qualifier.view() == "SYP") {
            segments::REF_2300(x12, qualifier.view() == "SYP" ? "SY" : "1W", value.view(), "REF_2010CA");
            return;
        }
    }
}

void write_patient_loops(x12out::Output& x12, ClaimState& claim) {
    HL_2000C(x12);
    PAT_2000C(x12, claim);
    NM1_2010CA(x12, claim);
    N3_2010CA(x12, claim);
    N4_2010CA(x12, claim);
    DMG_2010CA(x12, claim);
    REF_property_casualty_claim_number(x12, claim);
    REF_2010CA(x12, claim);
}

}  // namespace institutional
