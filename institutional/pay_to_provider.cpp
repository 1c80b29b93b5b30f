// The pay-to provider: its skip rules against the remembered billing provider, its name
// and identifier (4010), address and references (4010).
#include "institutional/pay_to_provider.h"

#include "emc/field_value.h"
#include "institutional/billing_provider_references.h"
#include "segments/address_segments.h"
#include "segments/field_tests.h"
#include "segments/name_elements.h"

namespace institutional {

namespace {

namespace r10 = ub92::fields::r10;
namespace r11 = ub92::fields::r11;

constexpr size_t kAddressMinimumLength = 2;

bool same_address_as_billing(ClaimState& claim) {
    const BillingProviderMemory& billing = claim.billing;
    emc::FieldValue value;
    const std::pair<ub92::FieldRef, std::string_view> kCompared[] = {
        {r11::pay_to_address_1, billing.address_1.view()},
        {r11::pay_to_address_2, billing.address_2.view()},
        {r11::pay_to_city, billing.city.view()},
        {r10::pay_to_state, billing.state.view()},
        {r10::pay_to_postal_code, billing.postal_code.view()}};
    for (const auto& [field, remembered] : kCompared) {
        claim.field(field, value);
        if (value.view() != remembered) return false;
    }
    return true;
}

// Under 4010 the skip also asks for the billing name and an identifier of the pay-to
// provider (tax identifier or national identifier) equal to the billing identifier.
bool same_name_and_identifier_as_billing(ClaimState& claim) {
    emc::FieldValue name, tax_id, npi;
    claim.field(r11::pay_to_name, name);
    claim.field(r10::pay_to_id, tax_id);
    claim.field(r10::pay_to_npi, npi);
    const BillingProviderMemory& billing = claim.billing;
    return billing.name.view() == name.view() &&
           (billing.identifier.view() == tax_id.view() || billing.identifier.view() == npi.view());
}

}  // namespace

bool pay_to_loop_wanted(const x12out::Guide& mode, ClaimState& claim) {
    emc::FieldValue value;
    claim.field(mode.is_4010() ? r11::pay_to_name : r11::pay_to_address_1, value);
    if (segments::is_blank(value.view())) return false;
    claim.field(r10::force_pay_to, value);
    if (value.view() == "Y") return true;
    if (!same_address_as_billing(claim)) return true;
    return mode.is_4010() && !same_name_and_identifier_as_billing(claim);
}

bool NM1_2010AB(x12out::Output& x12, ClaimState& claim) {
    if (!pay_to_loop_wanted(x12.guide, claim)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("87");
    seg.element("2");
    if (x12.guide.is_4010()) {
        emc::FieldValue name, identifier;
        std::string_view qualifier = "XX";
        claim.field(r11::pay_to_name, name);
        claim.field(r10::pay_to_npi, identifier);
        if (segments::is_blank(identifier.view())) {
            emc::FieldValue id_type;
            claim.field(r10::pay_to_id_type, id_type);
            qualifier = id_type.view() == "S" ? "34" : "24";
            claim.field(r10::pay_to_id, identifier);
        }
        segments::append_organisation_name_elements(seg, x12.guide, name.view());
        segments::append_identifier_elements(seg, qualifier, identifier.view());
        claim.billing.pay_to_identifier =
            segments::is_blank(identifier.view()) ? std::string_view() : identifier.view().substr(0, 80);
    }
    return x12.emit(1, 0);
}

void N3_2010AB(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(r11::pay_to_address_1, line1);
    claim.field(r11::pay_to_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
    x12.emit(1, kAddressMinimumLength);
}

void N4_2010AB(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue city, state, postal_code, country;
    claim.field(r11::pay_to_city, city);
    claim.field(r10::pay_to_state, state);
    claim.field(r10::pay_to_postal_code, postal_code);
    claim.field(r10::pay_to_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), postal_code.view(), country.view());
    x12.emit(1, kAddressMinimumLength);
}

void REF_2010AB(x12out::Output& x12, ClaimState& claim) {
    if (!x12.guide.is_4010()) return;
    emc::FieldValue qualifier, value;
    claim.field(r10::pay_to_reference_qualifier, qualifier);
    claim.field(r10::pay_to_reference_value, value);
    write_provider_reference(x12, qualifier.view(), value.view());

    // The tax identifier, when the NM1 carried another identifier.
    claim.field(r10::pay_to_id, value);
    claim.field(r10::pay_to_id_type, qualifier);
    if (!segments::is_blank(value.view()) && !segments::is_blank(qualifier.view()) &&
        value.view() != claim.billing.pay_to_identifier.view()) {
        write_provider_reference(x12, qualifier.view() == "S" ? "SY" : "EI", value.view());
    }

    for (auto [qualifier_field, value_field] :
         {std::pair{r10::pay_to_reference_2_qualifier, r10::pay_to_reference_2_value},
          std::pair{r10::pay_to_reference_3_qualifier, r10::pay_to_reference_3_value}}) {
        claim.field(qualifier_field, qualifier);
        claim.field(value_field, value);
        write_provider_reference(x12, qualifier.view(), value.view());
    }
}

void write_pay_to_provider_loop(x12out::Output& x12, ClaimState& claim) {
    if (!NM1_2010AB(x12, claim)) return;
    N3_2010AB(x12, claim);
    N4_2010AB(x12, claim);
    REF_2010AB(x12, claim);
}

}  // namespace institutional
