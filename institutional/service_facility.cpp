// The service facility loop: NM1, N3, N4 and the facility's references.
#include "institutional/service_facility.h"

#include "institutional/address_fields.h"
#include "segments/address_segments.h"
#include "segments/code_lists.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"
#include "segments/reference_segments.h"

namespace institutional {

namespace {

namespace r20 = ub92::fields::r20;

constexpr AddressRefs kFacilityAddress{r20::facility_address_1, r20::facility_address_2,   r20::facility_city,
                                       r20::facility_state,     r20::facility_postal_code, r20::facility_country};

struct FacilityFields {
    emc::FieldValue name, npi, reference_value, reference_qualifier, identifier, identifier_type;
    AddressFields address;

    explicit FacilityFields(ClaimState& claim) {
        address.read(claim, kFacilityAddress);
        claim.field(r20::facility_name, name);
        claim.field(r20::facility_npi, npi);
        claim.field(r20::facility_reference_value, reference_value);
        claim.field(r20::facility_reference_qualifier, reference_qualifier);
        claim.field(r20::facility_id, identifier);
        claim.field(r20::facility_id_type, identifier_type);
    }
};

// The facility is the billing provider when name, identifier and address (postal code
// aside) are those 2010AA wrote.
bool repeats_billing_provider(const FacilityFields& facility, const BillingProviderMemory& billing) {
    return facility.name.view() == billing.name.view() &&
           (billing.identifier.view() == facility.npi.view() ||
            billing.identifier.view() == facility.reference_value.view()) &&
           facility.address.line_1.view() == billing.address_1.view() &&
           facility.address.line_2.view() == billing.address_2.view() &&
           facility.address.city.view() == billing.city.view() && facility.address.state.view() == billing.state.view();
}

void NM1_service_facility(x12out::Output& x12, const FacilityFields& facility) {
    const bool mode_4010 = x12.guide.is_4010();
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(mode_4010 ? "FA" : "77");
    seg.element("2");
    segments::append_organisation_name_elements(seg, x12.guide, facility.name.view());
    if (!segments::is_blank(facility.npi.view())) {
        seg.element("XX");
        seg.element(facility.npi.view(), 80);
    } else if (mode_4010 && !segments::is_blank(facility.identifier.view())) {
        std::string_view qualifier = facility.identifier_type.view() == "S"   ? "34"
                                     : facility.identifier_type.view() == "E" ? "24"
                                                                              : "";
        if (!qualifier.empty()) {
            seg.element(qualifier);
            seg.element(facility.identifier.view(), 80);
        }
    }
    x12.emit(1, 0);
}

void REF_service_facility(x12out::Output& x12, const FacilityFields& facility) {
    const bool mode_4010 = x12.guide.is_4010();
    if (mode_4010 && !segments::is_blank(facility.npi.view()) && facility.identifier_type.view() == "E") {
        segments::REF_2300(x12, "EI", facility.identifier.view());
    }
    std::string_view qualifier = facility.reference_qualifier.view();
    if (segments::is_blank(qualifier)) qualifier = mode_4010 ? "1G" : "G2";
    if (!mode_4010) {
        if (segments::list_has_code("|1A|1B|1C|1D|1H|", qualifier)) qualifier = "G2";
        if (!segments::list_has_code("|0B|G2|LU|", qualifier)) return;
    }
    if (segments::is_blank(facility.reference_value.view()) || segments::is_primary_qualifier(qualifier)) return;
    segments::REF_2300(x12, qualifier, facility.reference_value.view());
}

}  // namespace

void write_service_facility_loop(x12out::Output& x12, ClaimState& claim) {
    FacilityFields facility(claim);
    if (segments::is_blank(facility.name.view())) return;
    if (!x12.guide.is_4010()) {
        emc::FieldValue forced;
        claim.field(ub92::fields::r25::force_service_facility, forced);
        if (forced.view() != "Y" && repeats_billing_provider(facility, claim.billing)) return;
    }
    NM1_service_facility(x12, facility);
    const AddressFields& address = facility.address;
    segments::append_n3(x12.segment, address.line_1.view(), address.line_2.view());
    x12.emit(1, 4);
    segments::append_n4(x12.segment, address.city.view(), address.state.view(), address.postal_code.view(),
                        address.country.view(), 15);
    x12.emit(1, 4);
    REF_service_facility(x12, facility);
}

}  // namespace institutional
