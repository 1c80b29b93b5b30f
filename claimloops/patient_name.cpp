// Name, address, demographics, references and contact of the patient.
#include "claimloops/patient_loops.h"
#include "claimloops/reference_writers.h"
#include "claimloops/subscriber_contact.h"
#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/demographic_segment.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"

namespace claimloops {

void NM1_2010CA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010CA");
    if (patient_is_subscriber(claim)) return;
    emc::FieldValue last, first, middle, suffix, identifier;
    claim.field(emc::fields::ca0::patient_last_name, last);
    claim.field(emc::fields::ca0::patient_first_name, first);
    claim.field(emc::fields::ca0::patient_middle_name, middle);
    claim.field(emc::fields::ca0::patient_suffix, suffix);
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_person_nm1(seg, x12.guide, "QC", true, last.view(), first.view(), middle.view(), suffix.view());
    if (x12.guide.is_4010()) {
        claim.field(emc::fields::da0::patient_payer_id, identifier);
        if (!segments::is_blank(identifier.view())) {
            seg.element("MI");
            seg.element(identifier.view(), 80);
        }
    }
    x12.emit(1, 0);
}

void N3_2010CA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010CA");
    if (patient_is_subscriber(claim)) return;
    emc::FieldValue line1, line2;
    claim.field(emc::fields::ca0::patient_address_1, line1);
    claim.field(emc::fields::ca0::patient_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2010CA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010CA");
    if (patient_is_subscriber(claim)) return;
    emc::FieldValue city, state, zip, country;
    claim.field(emc::fields::ca0::patient_city, city);
    claim.field(emc::fields::ca0::patient_state, state);
    claim.field(emc::fields::ca0::patient_zip, zip);
    claim.field(emc::fields::ca0::patient_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
    x12.emit(1, 4);
}

void DMG_2010CA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("DMG_2010CA");
    if (patient_is_subscriber(claim)) return;
    emc::FieldValue birth_date, gender;
    claim.field(emc::fields::ca0::patient_birth_date, birth_date);
    claim.field(emc::fields::ca0::patient_gender, gender);
    const char gender_code[2] = {gender.at(0), '\0'};
    segments::DMG(x12, birth_date.view(), gender_code);
}

void REF_2010CA(x12out::Output& x12, professional::ClaimState& claim) {
    if (patient_is_subscriber(claim)) return;
    const x12out::Guide& mode = x12.guide;
    bool written = write_first_claim_reference(x12, claim, "Y4", "Y4", "REF_2010BA_CA_Y4");
    bool with_addenda = !mode.is_4010() && !mode.is_base_5010();
    if (with_addenda && !(mode.is_dental() && mode.is_a1_5010())) {
        x12out::Output::trace_label("REF_2010CA");
        if (claim.claim_secondary_ids.find("1W", {}) >= 0) {
            written |= write_first_claim_reference(x12, claim, "1W", "1W", "REF_2010CA");
        } else {
            written |= write_first_claim_reference(x12, claim, "SYP", "SY", "REF_2010CA");
        }
    }
    if (written && !mode.is_4010()) PER_2010BA(x12, claim, ContactForm::kPatient);
}

void write_patient_name_loop(x12out::Output& x12, professional::ClaimState& claim) {
    NM1_2010CA(x12, claim);
    N3_2010CA(x12, claim);
    N4_2010CA(x12, claim);
    DMG_2010CA(x12, claim);
    REF_2010CA(x12, claim);
}

}  // namespace claimloops
