// Name, address, demographics and references of the subscriber.
#include "claimloops/subscriber_name.h"

#include "claimloops/reference_writers.h"
#include "claimloops/subscriber_contact.h"
#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/demographic_segment.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"

namespace claimloops {

bool subscriber_is_person(const x12out::Guide& mode, std::string_view relationship, std::string_view first,
                          std::string_view middle, std::string_view suffix) {
    if (!segments::is_blank(first) || !segments::is_blank(middle) || !segments::is_blank(suffix)) return true;
    return !mode.is_4010() && relationship != "20";
}

void NM1_2010BA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010BA");
    emc::FieldValue last, first, middle, suffix, member;
    claim.field(emc::fields::da0::subscriber_last_name, last);
    claim.field(emc::fields::da0::subscriber_first_name, first);
    claim.field(emc::fields::da0::subscriber_middle_name, middle);
    claim.field(emc::fields::da0::subscriber_suffix, suffix);
    claim.field(emc::fields::da0::subscriber_member_id, member);
    const x12out::Guide& mode = x12.guide;
    const bool person = subscriber_is_person(mode, claim.claim_level.subscriber.relationship_code, first.view(),
                                             middle.view(), suffix.view());
    bool with_identifier = mode.is_4010() || person || mode.is_base_5010() || (mode.is_dental() && mode.is_a1_5010());

    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_person_nm1(seg, mode, "IL", person, last.view(), first.view(), middle.view(), suffix.view());
    if (with_identifier) {
        segments::append_identifier_elements(seg, "MI", member.view());
    }
    x12.emit(1, 0);
}

void N3_2010BA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010BA");
    emc::FieldValue line1, line2;
    if (patient_is_subscriber(claim)) {
        claim.field(emc::fields::ca0::patient_address_1, line1);
        claim.field(emc::fields::ca0::patient_address_2, line2);
    } else {
        claim.field(emc::fields::da2::subscriber_address_1, line1);
        claim.field(emc::fields::da2::subscriber_address_2, line2);
    }
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2010BA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010BA");
    emc::FieldValue city, state, zip, country;
    if (patient_is_subscriber(claim)) {
        claim.field(emc::fields::ca0::patient_city, city);
        claim.field(emc::fields::ca0::patient_state, state);
        claim.field(emc::fields::ca0::patient_zip, zip);
    } else {
        claim.field(emc::fields::da2::subscriber_city, city);
        claim.field(emc::fields::da2::subscriber_state, state);
        claim.field(emc::fields::da2::subscriber_zip, zip);
    }
    claim.field(emc::fields::da2::subscriber_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
    x12.emit(1, 4);
}

void DMG_2010BA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("DMG_2010BA");
    emc::FieldValue birth_date, gender;
    char gender_code[2] = {};
    if (patient_is_subscriber(claim)) {
        claim.field(emc::fields::ca0::patient_birth_date, birth_date);
        claim.field(emc::fields::ca0::patient_gender, gender);
        gender_code[0] = gender.at(0);
    } else {
        claim.field(emc::fields::da0::subscriber_birth_date, birth_date);
        claim.field(emc::fields::da0::subscriber_gender, gender);
        gender_code[0] = (gender.view() == "M" || gender.view() == "F") ? gender.at(0) : 'U';
    }
    segments::DMG(x12, birth_date.view(), gender_code);
}

void REF_2010BA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("REF_2010BA");
    if (x12.guide.is_4010()) {
        write_first_claim_reference(x12, claim, "23", "23", "REF_2010BA");
        write_first_claim_reference(x12, claim, "IG", "IG", "REF_2010BA");
    }
    write_first_claim_reference(x12, claim, "SY", "SY", "REF_2010BA");
}

void property_casualty_2010BA(x12out::Output& x12, professional::ClaimState& claim) {
    if (!patient_is_subscriber(claim)) return;
    int row = claim.claim_secondary_ids.find("Y4", {});
    if (row < 0) return;
    segments::REF_2300(x12, "Y4", claim.claim_secondary_ids.row(row).identifier.view(), "REF_2010BA_CA_Y4");
    if (!x12.guide.is_4010()) PER_2010BA(x12, claim, ContactForm::kSubscriber);
}

void write_subscriber_name_loop(x12out::Output& x12, professional::ClaimState& claim) {
    NM1_2010BA(x12, claim);
    N3_2010BA(x12, claim);
    N4_2010BA(x12, claim);
    DMG_2010BA(x12, claim);
    REF_2010BA(x12, claim);
    property_casualty_2010BA(x12, claim);
}

}  // namespace claimloops
