// The pay-to provider loop and the comparison that leaves it out.
#include "claimloops/pay_to_provider.h"

#include "claimloops/billing_provider_name.h"
#include "claimloops/build_only.h"
#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/identity_records.h"
#include "segments/name_elements.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

constexpr size_t kIdentifierWidth = 80;
constexpr size_t kAddressMinimumLength = 4;
// "NM1", the separator, the entity code and the separator: the part of an NM1 text that
// differs between the billing and the pay-to provider by construction.
constexpr size_t kNameComparisonStart = 7;
// A pay-to N3 text shorter than this carries no address line of its own.
constexpr size_t kShortestAddressText = 5;

// The pay-to name fields and the identifier NM108/NM109 carry under 4010.
struct PayToName {
    emc::FieldValue name, first_name, middle_name, suffix;
    emc::FieldValue identifier;
    std::string_view qualifier;
    bool person = false;
    bool buildable = false;  // whether the NM1 builds to anything

    explicit PayToName(x12out::Output& x12, professional::ClaimState& claim) {
        if (!x12.guide.is_4010()) {
            emc::FieldValue line1;
            claim.field(emc::fields::ba1::pay_to_address_1, line1);
            buildable = !segments::is_blank(line1.view());
            return;
        }
        emc::FieldValue last_name, organisation;
        claim.field(emc::fields::ba1::pay_to_organisation, organisation);
        claim.field(emc::fields::ba1::pay_to_last_name, last_name);
        claim.field(emc::fields::ba1::pay_to_first_name, first_name);
        person = !segments::is_blank(last_name.view()) && !segments::is_blank(first_name.view());
        if (person) {
            name.assign(last_name.view());
            claim.field(emc::fields::ba1::pay_to_middle_initial, middle_name);
            claim.field(emc::fields::ba1::pay_to_suffix, suffix);
        } else {
            name.assign(organisation.view());
            first_name.clear();
        }
        claim.field(emc::fields::ba1::pay_to_npi, identifier);
        if (!segments::is_blank(identifier.view())) {
            qualifier = "XX";
        } else {
            emc::FieldValue tax_id_type;
            claim.field(emc::fields::ba1::pay_to_tax_id_type, tax_id_type);
            qualifier = tax_id_type.at(0) == 'S' ? "34" : "24";
            claim.field(emc::fields::ba1::pay_to_tax_id, identifier);
        }
        // Fields 20 and 21 both blank leave no name; a name without identifier writes
        // nothing either.
        buildable = !segments::is_blank(name.view()) && !segments::is_blank(identifier.view());
    }
    std::string_view written_identifier() const { return identifier.view().substr(0, kIdentifierWidth); }
};

void assemble_pay_to_name(x12out::Output& x12, const PayToName& pay_to) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("87");
    if (!x12.guide.is_4010()) {
        seg.element("2");
        return;
    }
    // Only 4010 names the pay-to provider here, so the names take the 4010 widths.
    if (pay_to.person) {
        seg.element("1");
        segments::append_person_name_elements(seg, x12.guide, pay_to.name.view(), pay_to.first_name.view(),
                                              pay_to.middle_name.view(), pay_to.suffix.view());
    } else {
        seg.element("2");
        segments::append_organisation_name_elements(seg, x12.guide, pay_to.name.view());
    }
    seg.element(pay_to.qualifier);
    seg.element(pay_to.written_identifier());
}

void assemble_pay_to_address(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(emc::fields::ba1::pay_to_address_1, line1);
    claim.field(emc::fields::ba1::pay_to_address_2, line2);
    segments::append_n3(x12.segment, line1.view(), line2.view());
}

void assemble_pay_to_city(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue city, state, zip, country;
    claim.field(emc::fields::ba1::pay_to_city, city);
    claim.field(emc::fields::ba1::pay_to_state, state);
    claim.field(emc::fields::ba1::pay_to_zip, zip);
    claim.field(emc::fields::ba1::pay_to_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
}

// An NM1 text from its third element on; a text too short to have one compares whole.
std::string_view name_from_third_element(std::string_view nm1) {
    return nm1.size() < kNameComparisonStart ? nm1 : nm1.substr(kNameComparisonStart);
}

}  // namespace

void compare_pay_to_with_billing(x12out::Output& x12, professional::ClaimState& claim) {
    professional::BillingProviderState& texts = claim.billing_provider;
    assemble_NM1_2010AA(x12, claim);
    keep_built_segment(x12.segment, 0, texts.billing_nm1);
    assemble_N3_2010AA(x12, claim);
    keep_built_segment(x12.segment, kN3MinimumLength2010AA, texts.billing_n3);
    assemble_N4_2010AA(x12, claim);
    keep_built_segment(x12.segment, kN4MinimumLength2010AA, texts.billing_n4);

    texts.pay_to_nm1.clear();
    texts.pay_to_n3.clear();
    texts.pay_to_n4.clear();
    PayToName pay_to(x12, claim);
    if (!pay_to.buildable) return;
    assemble_pay_to_name(x12, pay_to);
    keep_built_segment(x12.segment, 0, texts.pay_to_nm1);
    assemble_pay_to_address(x12, claim);
    keep_built_segment(x12.segment, kAddressMinimumLength, texts.pay_to_n3);
    if (texts.pay_to_n3.size() < kShortestAddressText) texts.pay_to_n3 = texts.billing_n3.view();
    assemble_pay_to_city(x12, claim);
    keep_built_segment(x12.segment, kAddressMinimumLength, texts.pay_to_n4);
    if (texts.pay_to_n4.empty()) texts.pay_to_n4 = texts.billing_n4.view();
}

bool pay_to_equals_billing(const professional::BillingProviderState& texts, bool mode_4010) {
    if (mode_4010 &&
        name_from_third_element(texts.pay_to_nm1.view()) != name_from_third_element(texts.billing_nm1.view())) {
        return false;
    }
    return texts.pay_to_n3.view() == texts.billing_n3.view() && texts.pay_to_n4.view() == texts.billing_n4.view();
}

bool NM1_2010AB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010AB");
    emc::ProviderIdentity& record = claim.provider_identities[1];
    record.clear();
    PayToName pay_to(x12, claim);
    if (!pay_to.buildable) return false;
    emc::FieldValue always;
    claim.field(emc::fields::ba0::always_write_pay_to, always);
    if (always.view() != "Y" && pay_to_equals_billing(claim.billing_provider, x12.guide.is_4010())) return false;

    assemble_pay_to_name(x12, pay_to);
    if (!x12.emit(1, 0)) return false;
    if (x12.guide.is_4010()) {
        record.name = pay_to.name.view();
        record.first_name = pay_to.first_name.view();
        record.primary_identifier = pay_to.written_identifier();
        record.primary_qualifier = pay_to.qualifier;
    }
    return true;
}

void N3_2010AB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010AB");
    assemble_pay_to_address(x12, claim);
    x12.emit(1, kAddressMinimumLength);
}

void N4_2010AB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010AB");
    assemble_pay_to_city(x12, claim);
    x12.emit(1, kAddressMinimumLength);
}

void REF_2010AB(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("REF_2010AB");
    emc::ProviderIdentity& record = claim.provider_identities[1];
    emc::FieldValue identifier, qualifier;
    namespace ba1 = emc::fields::ba1;
    for (auto [identifier_field, qualifier_field] : {std::pair{ba1::pay_to_id_1, ba1::pay_to_id_1_qualifier},
                                                     std::pair{ba1::pay_to_id_2, ba1::pay_to_id_2_qualifier},
                                                     std::pair{ba1::pay_to_id_3, ba1::pay_to_id_3_qualifier}}) {
        claim.field(identifier_field, identifier);
        claim.field(qualifier_field, qualifier);
        std::string_view value = emc::cut_and_trim(identifier.view(), 30);
        if (value.empty() || segments::is_blank(qualifier.view()) || segments::is_primary_qualifier(qualifier.view()))
            continue;
        segments::write_reference(x12, qualifier.view(), value, 0, record);
    }
    claim.field(emc::fields::ba1::pay_to_tax_id, identifier);
    std::string_view value = emc::cut_and_trim(identifier.view(), 30);
    if (value.empty() || identifier.view() == record.primary_identifier.view()) return;
    claim.field(emc::fields::ba1::pay_to_tax_id_type, qualifier);
    segments::write_reference(x12, qualifier.at(0) == 'S' ? "SY" : "EI", value, 0, record);
}

void write_pay_to_loop(x12out::Output& x12, professional::ClaimState& claim) {
    compare_pay_to_with_billing(x12, claim);
    if (!NM1_2010AB(x12, claim)) return;
    N3_2010AB(x12, claim);
    N4_2010AB(x12, claim);
    if (x12.guide.is_4010()) REF_2010AB(x12, claim);
}

}  // namespace claimloops
