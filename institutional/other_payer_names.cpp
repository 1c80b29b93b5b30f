// Loops 2330A and 2330B of one other payer and the segments that follow them.
#include "institutional/other_payer_names.h"

#include "institutional/address_fields.h"
#include "institutional/payer_references.h"
#include "institutional/provider_name.h"
#include "segments/address_segments.h"
#include "segments/date_segments.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"
#include "segments/other_payer_segments.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r30 = ub92::fields::r30;
namespace r31 = ub92::fields::r31;
namespace r32 = ub92::fields::r32;

// N3 (minimum 2) and N4 (minimum 2) of an other subscriber or payer. N4 is left out when
// the city or the postal code is blank, or when state and country both are.
void write_address(x12out::Output& x12, ClaimState& claim, const AddressRefs& refs) {
    AddressFields address;
    address.read(claim, refs);
    segments::append_n3(x12.segment, address.line_1.view(), address.line_2.view());
    x12.emit(1, 2);
    // N3 is already out at this point, so a missing city drops N4 alone. State and country can
    // stand in for each other: a city and postal code with a country but no state still give an
    // N4.
    if (segments::is_blank(address.city.view()) || segments::is_blank(address.postal_code.view()) ||
        (segments::is_blank(address.state.view()) && segments::is_blank(address.country.view()))) {
        return;
    }
    segments::append_n4(x12.segment, address.city.view(), address.state.view(), address.postal_code.view(),
                        address.country.view());
    x12.emit(1, 2);
}

constexpr AddressRefs kSubscriberAddress{r31::subscriber_address_1,   r31::subscriber_address_2,
                                         r31::subscriber_city,        r31::subscriber_state,
                                         r31::subscriber_postal_code, r31::subscriber_country};
// The last place is the country; it holds kNoField because none is taken from record 32.
constexpr AddressRefs kPayerAddress{r32::payer_address_1, r32::payer_address_2,   r32::payer_city,
                                    r32::payer_state,     r32::payer_postal_code, kNoField};

// The address and the secondary references depend on the NM1: when write_provider_nm1 returns
// false both are left out, as they would otherwise attach to whatever loop came before.
void other_subscriber_2330A(x12out::Output& x12, ClaimState& claim) {
    ProviderNameFields name;
    name.read(claim, r30::subscriber_last_name);
    emc::FieldValue relationship, member_id;
    claim.field(r30::patient_relationship, relationship);
    claim.field(r30::member_id, member_id);
    const bool no_person_parts = segments::is_blank(name.first.view()) && segments::is_blank(name.middle.view()) &&
                                 segments::is_blank(name.suffix.view());
    // A name without first, middle and suffix parts counts as an organisation under 4010. Under
    // 5010 the relationship must be 20 as well, so a last name alone with relationship 18 is still
    // written as a person, type 1.
    const bool organisation = no_person_parts && (x12.guide.is_4010() || relationship.view() == "20");
    ProviderIdentifierList::Handed member;
    if (!segments::is_blank(member_id.view())) member = {"MI", member_id.view(), {}};
    if (!write_provider_nm1(x12, "IL", organisation ? "2" : "1", name, member)) return;

    write_address(x12, claim, kSubscriberAddress);
    write_subscriber_secondary_references(x12, claim);
}

void other_payer_2330B(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue payer_name, payer_id;
    claim.field(r30::payer_name, payer_name);
    claim.field(r30::payer_id, payer_id);
    // The payer number takes the place of a blank payer identifier and is read into the same
    // variable, so the test further down covers both sources.
    if (segments::is_blank(payer_id.view())) claim.field(r30::payer_number, payer_id);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("PR");
    seg.element("2");
    segments::append_organisation_name_elements(seg, x12.guide, payer_name.view());
    // The qualifier and the identifier go in as a pair or not at all.
    if (!segments::is_blank(payer_id.view())) {
        seg.element("PI");
        seg.element(payer_id.view(), 80);
    }
    if (!x12.emit(1, 10)) return;

    write_address(x12, claim, kPayerAddress);
}

// The payer's own identifier for the service facility: NM1 with only the entity (FA under
// 4010, 77 under 5010) and a REF with the identifier.
void other_payer_service_facility(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue value, qualifier;
    claim.field(r30::facility_reference_value, value);
    claim.field(r30::facility_reference_qualifier, qualifier);
    if (segments::is_blank(value.view()) || segments::is_blank(qualifier.view())) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(x12.guide.is_4010() ? "FA" : "77");
    seg.element("2");
    // This NM1 ends after the entity type, so the second argument is 0 where the payer's NM1 above
    // passes 10.
    x12.emit(1, 0);
    seg.begin("REF");
    seg.element(qualifier.view(), 3);
    seg.element_cut(value.view(), segments::guide_width(x12.guide, 30, 50));
    x12.emit(1, 6);
}

}  // namespace

// The cursor must stand on the payer's record 30 for these reads. The date and the references come
// after the 2330B address because they belong to that loop, and X12 assigns a segment to a loop by
// its position.
void write_other_payer_name_loops(x12out::Output& x12, ClaimState& claim) {
    other_subscriber_2330A(x12, claim);
    other_payer_2330B(x12, claim);

    emc::FieldValue value;
    claim.field(ub92::fields::r37::adjudication_date, value);
    // This view looks into value, which the next read refills, so DTP has to be written before
    // that.
    std::string_view adjudication_date = value.view();
    segments::DTP(x12, "573", "D8", adjudication_date);
    claim.field(r31::original_reference, value);
    segments::REF_2300(x12, "F8", value.view());
    write_payer_secondary_references(x12, claim);
    write_prior_authorizations(x12, claim, 1);

    if (x12.guide.is_4010()) {
        claim.field(r30::patient_member_id, value);
        segments::NM1_other_payer_patient(x12, value.view());
    }
    other_payer_service_facility(x12, claim);
}

}  // namespace institutional
