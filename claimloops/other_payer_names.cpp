// Loops 2330A, 2330B and 2330C of one other payer: the other subscriber's name, address
// and references, the other payer's name, address, paid date and references, and the
// 4010 patient identifier at that payer.
#include "claimloops/claim_dates.h"
#include "claimloops/other_payers.h"
#include "claimloops/payer_name.h"
#include "claimloops/reference_writers.h"
#include "claimloops/subscriber_name.h"
#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"
#include "segments/other_payer_segments.h"

namespace claimloops {

namespace {

// The first row of the payer's table with the qualifier, written as written_qualifier.
bool write_first_payer_reference(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                                 std::string_view written_qualifier, const char* trace_label) {
    const professional::SecondaryIdTable& ids = claim.adjudication.other_payer_ids;
    int row = ids.find(qualifier, {});
    if (row < 0) return false;
    return segments::REF_2300(x12, written_qualifier, ids.row(row).identifier.view(), trace_label);
}

// Every row with the qualifier in table order while fewer than limit were written.
int write_payer_references(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                           int written, int limit) {
    const professional::SecondaryIdTable& ids = claim.adjudication.other_payer_ids;
    for (int row = ids.find(qualifier, {}); row >= 0 && written < limit; row = ids.find(qualifier, {}, row + 1)) {
        if (segments::REF_2300(x12, qualifier, ids.row(row).identifier.view(), "REF_2330B")) ++written;
    }
    return written;
}

}  // namespace

void NM1_2330A(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2330A");
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue relationship, last, first, middle, suffix, member;
    claim.field(emc::fields::da0::patient_relationship, relationship);
    claim.field(emc::fields::da0::subscriber_last_name, last);
    claim.field(emc::fields::da0::subscriber_first_name, first);
    claim.field(emc::fields::da0::subscriber_middle_name, middle);
    claim.field(emc::fields::da0::subscriber_suffix, suffix);
    claim.field(emc::fields::da0::subscriber_member_id, member);
    const bool person = subscriber_is_person(mode, relationship.view(), first.view(), middle.view(), suffix.view());
    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_person_nm1(seg, mode, "IL", person, last.view(), first.view(), middle.view(), suffix.view());
    segments::append_identifier_elements(seg, "MI", member.view());
    x12.emit(1, 0);
}

void N3_2330A(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(emc::fields::da2::subscriber_address_1, line1);
    if (segments::is_blank(line1.view())) return;
    x12out::Output::trace_label("N3_2330A");
    claim.field(emc::fields::da2::subscriber_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2330A(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue city, state, zip, country;
    claim.field(emc::fields::da2::subscriber_city, city);
    if (segments::is_blank(city.view())) return;
    x12out::Output::trace_label("N4_2330A");
    claim.field(emc::fields::da2::subscriber_state, state);
    claim.field(emc::fields::da2::subscriber_zip, zip);
    claim.field(emc::fields::da2::subscriber_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
    x12.emit(1, 4);
}

void REF_2330A(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_4010()) {
        write_first_payer_reference(x12, claim, "SY", "SY", "REF_2330A");
        write_first_payer_reference(x12, claim, "23", "23", "REF_2330A");
        write_first_payer_reference(x12, claim, "IG", "IG", "REF_2330A");
    } else {
        write_first_payer_reference(x12, claim, "SY", "SY", "REF_2330A");
    }
}

void NM1_2330B(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2330B");
    write_payer_nm1(x12, claim);
}

void N3_2330B(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_4010()) return;
    emc::FieldValue line1, line2;
    claim.field(emc::fields::da1::payer_address_1, line1);
    if (segments::is_blank(line1.view())) return;
    x12out::Output::trace_label("N3_2330B");
    claim.field(emc::fields::da1::payer_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, 4);
}

void N4_2330B(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_4010()) return;
    emc::FieldValue city, state, zip;
    claim.field(emc::fields::da1::payer_city, city);
    if (segments::is_blank(city.view())) return;
    x12out::Output::trace_label("N4_2330B");
    claim.field(emc::fields::da1::payer_state, state);
    claim.field(emc::fields::da1::payer_zip, zip);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), {});
    x12.emit(1, 4);
}

void DTP_2330B(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue paid_date;
    claim.field(emc::fields::dc0::adjudication_date, paid_date);
    DTP_2300(x12, claim, "573", "D8", paid_date.view());
}

void REF_2330B(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    static constexpr std::string_view kPayerQualifiers[] = {"D8", "F8", "2U", "FY", "NF", "TJ", "EI"};
    int written = 0;
    for (std::string_view qualifier : kPayerQualifiers) {
        if (written >= 2) break;
        std::string_view written_qualifier = qualifier;
        if (qualifier == "EI" && mode.is_4010()) written_qualifier = "TJ";
        if (qualifier == "TJ" && !mode.is_4010()) written_qualifier = "EI";
        if (write_first_payer_reference(x12, claim, qualifier, written_qualifier, "REF_2330B")) ++written;
    }
    written = write_payer_references(x12, claim, "9F", 0, 2);
    write_payer_references(x12, claim, "G1", written, 2);
    write_first_payer_reference(x12, claim, "T4", "T4", "REF_2330B");
    if (mode.is_dental() && !mode.is_4010()) write_first_payer_reference(x12, claim, "G3", "G3", "REF_2330B");
}

void NM1_2330C(x12out::Output& x12, professional::ClaimState& claim) {
    if (!x12.guide.is_4010()) return;
    emc::FieldValue identifier;
    claim.field(emc::fields::da0::patient_payer_id, identifier);
    segments::NM1_other_payer_patient(x12, identifier.view());
}

void write_other_payer_loops(x12out::Output& x12, professional::ClaimState& claim) {
    SBR_2320(x12, claim);
    CAS_2320(x12, claim);
    AMT_2320(x12, claim);
    DMG_2320(x12, claim);
    OI_2320(x12, claim);
    MOA_2320(x12, claim);
    claim.adjudication.other_payer_ids.build_claim_level(claim.records);
    NM1_2330A(x12, claim);
    N3_2330A(x12, claim);
    N4_2330A(x12, claim);
    REF_2330A(x12, claim);
    NM1_2330B(x12, claim);
    N3_2330B(x12, claim);
    N4_2330B(x12, claim);
    DTP_2330B(x12, claim);
    REF_2330B(x12, claim);
    NM1_2330C(x12, claim);
}

}  // namespace claimloops
