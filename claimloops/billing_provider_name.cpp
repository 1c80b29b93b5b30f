// Billing provider name (person or organisation, with its primary identifier) and address.
#include "claimloops/billing_provider_name.h"

#include <cstring>
#include <type_traits>

#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/name_elements.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

constexpr size_t kIdentifierWidth = 80;

// The billing provider's name fields and the identifier NM108/NM109 carry.
struct BillingName {
    // Only the fields of the chosen kind are read: the organisation stays empty for a person, and
    // middle name and suffix stay empty for an organisation.
    emc::FieldValue last_name, first_name, middle_name, suffix, organisation;
    emc::FieldValue identifier;
    std::string_view qualifier;
    bool person = false;

    // Settles person or organisation first, then the identifier: the national provider identifier
    // wins under both guides, and only 4010 falls back to the tax identifier. Changes nothing in
    // the claim state, so it can be used for a trial assembly as well as for writing.
    explicit BillingName(x12out::Output& x12, professional::ClaimState& claim) {
        claim.field(emc::fields::ba0::billing_provider_last_name, last_name);
        claim.field(emc::fields::ba0::billing_provider_first_name, first_name);
        // Both names are needed for a person. A last name "SMITH" with a blank first name makes an
        // organisation, and the name then comes from the organisation field alone.
        person = !segments::is_blank(last_name.view()) && !segments::is_blank(first_name.view());
        if (person) {
            claim.field(emc::fields::ba0::billing_provider_middle_initial, middle_name);
            claim.field(emc::fields::ba0::billing_provider_suffix, suffix);
        } else {
            claim.field(emc::fields::ba0::billing_provider_organisation, organisation);
        }
        claim.field(emc::fields::ba0::billing_provider_npi, identifier);
        if (!segments::is_blank(identifier.view())) {
            qualifier = "XX";
        } else if (x12.guide.is_4010()) {
            emc::FieldValue tax_id_type;
            claim.field(emc::fields::ba0::tax_id_type, tax_id_type);
            // Type "S" gives "34"; any other type, blank included, gives "24".
            qualifier = tax_id_type.at(0) == 'S' ? "34" : "24";
            claim.field(emc::fields::ba0::billing_provider_tax_id, identifier);
            // NM108 and NM109 go together: no qualifier without an identifier.
            if (segments::is_blank(identifier.view())) qualifier = {};
        } else {
            identifier.clear();  // 5010 without national provider identifier
        }
    }
    std::string_view name() const { return person ? last_name.view() : organisation.view(); }
    // The cut value goes both into NM109 and into the identity record, so the record holds what
    // the segment was given.
    std::string_view written_identifier() const { return identifier.view().substr(0, kIdentifierWidth); }
};

// Shared by the writing and the assembling entry points, so that both build the same NM1. It
// leaves the segment in the buffer; emitting is up to the caller.
void assemble_name(x12out::Output& x12, const BillingName& billing) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element("85");
    if (billing.person) {
        seg.element("1");
        segments::append_person_name_elements(seg, x12.guide, billing.last_name.view(), billing.first_name.view(),
                                              billing.middle_name.view(), billing.suffix.view());
    } else {
        seg.element("2");
        segments::append_organisation_name_elements(seg, x12.guide, billing.organisation.view());
    }
    seg.element(billing.qualifier);
    seg.element(billing.written_identifier());
}

}  // namespace

// Leaves identity record 0 and the display name as they are; only NM1_2010AA updates those.
void assemble_NM1_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    BillingName billing(x12, claim);
    assemble_name(x12, billing);
}

void NM1_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("NM1_2010AA");
    emc::ProviderIdentity& record = claim.provider_identities[0];
    // Cleared before anything is filled in, so that no identifier or first name of an earlier
    // provider stays behind. A first name is set below for a person only.
    record.clear();
    BillingName billing(x12, claim);
    assemble_name(x12, billing);
    x12.emit(1, 0);

    // The record is filled whatever emit returns. REF_2010AA later reads the primary identifier
    // from it to avoid repeating the tax identifier.
    record.name = billing.name();
    if (billing.person) record.first_name = billing.first_name.view();
    record.primary_identifier = billing.written_identifier();
    record.primary_qualifier = billing.qualifier;

    // The display name, kept for PER 2010AA: first name, a blank and last name for a
    // person, the organisation name otherwise, both as read.
    auto& display = claim.billing_provider.display_name;
    if (billing.person) {
        char joined[std::remove_reference_t<decltype(display)>::capacity()];
        size_t length = 0;
        for (std::string_view part : {billing.first_name.view(), std::string_view(" "), billing.last_name.view()}) {
            std::memcpy(joined + length, part.data(), part.size());
            length += part.size();
        }
        display = std::string_view(joined, length);
    } else {
        display = billing.organisation.view();
    }
}

void assemble_N3_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue line1, line2;
    claim.field(emc::fields::ba1::billing_provider_address_1, line1);
    bool from_pay_to = segments::is_blank(line1.view());
    if (from_pay_to) {
        claim.field(emc::fields::ba1::pay_to_address_1, line1);
        claim.field(emc::fields::ba1::pay_to_address_2, line2);
    } else {
        claim.field(emc::fields::ba1::billing_provider_address_2, line2);
    }
    // Set on each call, also when the segment is only assembled, so an N4 built afterwards takes
    // its city from the same address as this N3.
    claim.billing_provider.address_from_pay_to = from_pay_to;
    segments::append_n3(x12.segment, line1.view(), line2.view());
}

void N3_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N3_2010AA");
    assemble_N3_2010AA(x12, claim);
    x12.emit(1, kN3MinimumLength2010AA);
}

// Needs assemble_N3_2010AA or N3_2010AA to have run first for the same claim; otherwise the mark
// still tells the source of an earlier address.
void assemble_N4_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    namespace ba1 = emc::fields::ba1;
    bool pay_to = claim.billing_provider.address_from_pay_to;
    emc::FieldValue city, state, zip, country;
    // All four fields follow the one mark. A blank city in the chosen address stays blank and is
    // not filled from the other address.
    claim.field(pay_to ? ba1::pay_to_city : ba1::billing_provider_city, city);
    claim.field(pay_to ? ba1::pay_to_state : ba1::billing_provider_state, state);
    claim.field(pay_to ? ba1::pay_to_zip : ba1::billing_provider_zip, zip);
    claim.field(pay_to ? ba1::pay_to_country : ba1::billing_provider_country, country);
    segments::append_n4(x12.segment, city.view(), state.view(), zip.view(), country.view());
}

void N4_2010AA(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("N4_2010AA");
    assemble_N4_2010AA(x12, claim);
    x12.emit(1, kN4MinimumLength2010AA);
}

}  // namespace claimloops
