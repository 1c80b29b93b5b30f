// The billing provider level: HL and PRV (2000A), name, address, references and contact
// (2010AA), then the pay-to provider (2010AB). What 2010AA writes is remembered in the
// claim state for the pay-to and service facility comparisons.
#include "institutional/billing_provider_loops.h"

#include "emc/field_value.h"
#include "institutional/billing_provider_references.h"
#include "institutional/pay_to_provider.h"
#include "segments/address_segments.h"
#include "segments/billing_taxonomy.h"
#include "segments/contact_segment.h"
#include "segments/field_tests.h"
#include "segments/hierarchy_segment.h"
#include "segments/name_elements.h"

namespace institutional {

namespace {

namespace r10 = ub92::fields::r10;
namespace r11 = ub92::fields::r11;

constexpr size_t kIdentifierWidth = 80;
// An N3 or N4 without any value ("N3", "N4") is not written.
constexpr size_t kAddressMinimumLength = 2;
// "PER*IC": a contact carries at least a name or a number.
constexpr size_t kContactMinimumLength = 6;
constexpr std::string_view kNoTelephone = "9999999999";

// A communication number that is blank or made only of zeros holds no number.
bool holds_no_number(std::string_view number, size_t width) {
    std::string_view value = emc::cut_and_trim(number, width);
    return value.empty() || segments::is_all_zeros(value);
}

}  // namespace

void HL_2000A(x12out::Output& x12) { segments::HL(x12, segments::HierarchyLevel::kBillingProvider, true); }

void PRV_2000A(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue role, taxonomy;
    claim.field(r10::taxonomy_role, role);
    claim.field(r10::taxonomy_code, taxonomy);
    segments::PRV_billing_provider(x12, role.view(), taxonomy.view());
}

void NM1_2010AA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue name, identifier;
    std::string_view qualifier;
    claim.field(r11::billing_provider_name, name);
    claim.field(r10::npi, identifier);
    if (!segments::is_blank(identifier.view())) {
        qualifier = "XX";
    } else if (x12.guide.is_4010()) {
        emc::FieldValue id_type;
        claim.field(r10::id_type, id_type);
        qualifier = id_type.view() == "S" ? "34" : "24";
        claim.field(r10::tax_id, identifier);
    } else {
        identifier.clear();  // 5010 names the billing provider by its national identifier only
    }
    if (segments::is_blank(identifier.view())) identifier.clear();

    x12out::SegmentBuffer& seg = x12.segment;
    segments::begin_organisation_nm1(seg, x12.guide, "85", name.view());
    segments::append_identifier_elements(seg, qualifier, identifier.view());
    x12.emit(1, 0);

    claim.billing.name = emc::cut_and_trim(name.view(), segments::guide_width(x12.guide, 35, 60));
    claim.billing.identifier = identifier.view().substr(0, kIdentifierWidth);
}

void N3_2010AA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(r11::address_1, line1);
    claim.field(r11::address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, kAddressMinimumLength);
    claim.billing.address_1 = line1.view().substr(0, 55);
    claim.billing.address_2 = line2.view().substr(0, 55);
}

void N4_2010AA(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue city, state, postal_code, country;
    claim.field(r11::city, city);
    claim.field(r10::state, state);
    claim.field(r10::postal_code, postal_code);
    claim.field(r10::country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), postal_code.view(), country.view());
    x12.emit(1, kAddressMinimumLength);
    // Kept as read (the postal code before the postal code rule), for comparison with other
    // addresses as read.
    claim.billing.city = city.view();
    claim.billing.state = state.view();
    claim.billing.postal_code = postal_code.view();
}

void PER_2010AA(x12out::Output& x12, ClaimState& claim) {
    const size_t number_width = segments::guide_width(x12.guide, 80, 256);
    emc::FieldValue name, number;
    claim.field(r11::contact_name, name);
    std::string_view contact_name = segments::is_blank(name.view()) ? std::string_view("UNKNOWN") : name.view();
    segments::ContactSegment contact(x12.segment, contact_name, 60, number_width);

    // The telephone pair is always written: a blank or zero telephone becomes 9999999999.
    claim.field(r10::telephone, number);
    contact.number("TE", holds_no_number(number.view(), number_width) ? kNoTelephone : number.view());
    claim.field(r10::fax, number);
    if (!holds_no_number(number.view(), number_width)) contact.number("FX", number.view());
    if (!x12.guide.is_4010()) {
        claim.field(r11::email, number);
        contact.number("EM", number.view());
    }
    x12.emit(1, kContactMinimumLength);
}

void write_billing_provider_loops(x12out::Output& x12, ClaimState& claim) {
    claim.billing = BillingProviderMemory{};
    HL_2000A(x12);
    PRV_2000A(x12, claim);
    NM1_2010AA(x12, claim);
    N3_2010AA(x12, claim);
    N4_2010AA(x12, claim);
    REF_2010AA(x12, claim);
    PER_2010AA(x12, claim);
    write_pay_to_provider_loop(x12, claim);
}

}  // namespace institutional
