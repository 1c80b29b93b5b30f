// The claim's service facility ("FACC"): loop 2310D under 4010, 2310C under 5010, kept
// in identity record 6.
#include "claimloops/claim_providers.h"
#include "emc/field_value.h"
#include "segments/address_segments.h"
#include "segments/contact_segment.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"
#include "segments/provider_references.h"
#include "segments/code_lists.h"

namespace claimloops {

namespace {
// NM101 of a 4010 facility without entity code, from the claim's place of service.
std::string_view facility_code_for_place(std::string_view place_of_service) {
    // Place 81 is an independent laboratory, hence LI. Places outside both tests, such as 21, an
    // inpatient hospital, give FA.
    if (place_of_service == "81") return "LI";
    if (segments::list_has_code("|11|12|41|42|99|", place_of_service)) return "77";
    return "FA";
}
}  // namespace

bool NM1_2310D_C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2310D_C");
    // A blank name writes no NM1 and leaves the identity record untouched; the return value tells
    // the caller.
    if (segments::entry_name_blank(entry)) return false;
    const x12out::Guide& mode = x12.guide;
    // Stays as it is under 5010. Under 4010 dental uses FA, while professional takes the entry's
    // own code and turns to the place of service only when that is blank: place 11 gives 77, but
    // an entry with LI keeps LI.
    std::string_view entity_code = "77";
    if (mode.is_4010() && mode.is_dental()) {
        entity_code = "FA";
    } else if (mode.is_4010()) {
        entity_code = segments::is_blank(entry.entity_code.view())
                          ? facility_code_for_place(claim.claim_level.place_of_service.view())
                          : entry.entity_code.view();
    }
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entity_code);
    // The type is always an organisation, which is why the organisation layout follows and a first
    // name in the entry is not sent.
    seg.element("2");
    segments::append_organisation_name_elements(x12, entry);
    x12.emit(1, 0);
    // REF_2310D_C works on this same record, so the name step has to run before it.
    segments::record_provider_entry(claim.provider_identities[professional::kServiceFacilityRecord], entry);
    return true;
}

void N3_2310D_C(x12out::Output& x12, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("N3_2310D_C");
    // A 4010 dental facility is reported without an address.
    if (x12.guide.is_4010() && x12.guide.is_dental()) return;
    segments::append_n3(x12.segment, entry.address_1.view(), entry.address_2.view());
    x12.emit(1, 4);
}

void N4_2310D_C(x12out::Output& x12, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("N4_2310D_C");
    // Has to stay the same test as in N3_2310D_C, or half an address would go out.
    if (x12.guide.is_4010() && x12.guide.is_dental()) return;
    segments::append_n4(x12.segment, entry.city.view(), entry.state.view(), entry.postal_code.view(),
                        entry.country.view());
    x12.emit(1, 4);
}

void REF_2310D_C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    const x12out::Guide& mode = x12.guide;
    // The values are positional, so reordering the fields of the rules type would shift them. EI
    // and SY are listed here for both guides, whereas REF_2310A adds them only outside 4010; 1G
    // changes place with the guide, as G2 takes over its position under 5010.
    segments::ProviderReferenceRules rules{"REF_2310D_C",
                                           mode.is_4010() ? 5 : 3,
                                           mode.is_4010() ? "1G" : "G2",
                                           "|24|34|XX|EI|SY|",
                                           mode.is_4010() ? "" : "|1G|",
                                           segments::guide_width(mode, 30, 50),
                                           false};
    segments::write_provider_references(x12, entry, rules,
                                        &claim.provider_identities[professional::kServiceFacilityRecord]);
}

void PER_2310D_C(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PER_2310D_C");
    // Either flag is enough to leave, so only 5010 professional claims get a facility contact.
    if (x12.guide.is_4010() || x12.guide.is_dental()) return;
    emc::FieldValue name, telephone, extension;
    claim.field(emc::fields::ea1::facility_contact_name, name);
    claim.field(emc::fields::ea1::facility_contact_telephone, telephone);
    claim.field(emc::fields::ea1::facility_contact_extension, extension);
    // A number made of zeros counts as missing, just like a blank one: "0000000000" gives no PER
    // even when a contact name is present.
    bool has_telephone = !segments::is_blank(telephone.view()) && !segments::is_all_zeros(telephone.view());
    if (!has_telephone) return;  // a contact without a number is not sent
    // Builds in the shared segment buffer, so no other segment may be begun there until this one
    // is emitted.
    segments::ContactSegment contact(x12.segment, name.view(), 60, segments::guide_width(x12.guide, 80, 256));
    contact.number("TE", telephone.view());
    // Has to follow the telephone number, as an extension in PER belongs to the number before it.
    contact.extension(extension.view());
    if (contact.complete()) x12.emit(1, 8);
}

}  // namespace claimloops
