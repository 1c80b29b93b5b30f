// Loop 2310C under 4010: the first purchased service provider ("PSSL") of the claim's
// lines that names a provider, reported at claim level and kept in identity record 5.
#include "claimloops/claim_providers.h"
#include "emc/field_value.h"
#include "professional/line_provider_table.h"
#include "segments/field_tests.h"
#include "segments/provider_references.h"

namespace claimloops {

// Searches the claim's JAL rows in order for a purchased service provider with a real name, writes
// its NM1 and keeps its identity for the references that follow. The entry is an output of that
// search and is what REF_2310C works from; after a false return it may still hold a rejected
// candidate.
bool NM1_2310C(x12out::Output& x12, professional::ClaimState& claim, professional::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2310C");
    if (!x12.guide.is_4010() || x12.guide.is_dental()) return false;
    emc::FieldValue role;
    bool found = false;
    // The step to the next row runs once more after a hit, before found ends the loop, so jal no
    // longer points at the accepted row afterwards.
    for (int jal = claim.records.first_row(emc::JAL); jal != 0 && !found; jal = claim.records.next_row_of_type(jal)) {
        claim.field(emc::fields::jal::role_key, jal, role);
        if (role.view() != "PSSL") continue;
        // Puts the FA0 cursor on the service line that owns this row. It stays there after the
        // loop, whether or not the entry was accepted.
        claim.records.move_cursor(emc::FA0, claim.records.parent_row(jal));
        // Cleared for each candidate, so nothing of a rejected line remains in the next.
        entry = professional::ProviderEntry{};
        professional::build_line_provider_entry(claim.records, jal, true, entry);
        // The placeholder counts as no name: if the first PSSL row holds it and the second holds
        // "SMITH", the second is reported.
        found = entry.last_name != professional::kPurchasedServicePlaceholder;
    }
    if (!found) return false;

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(entry.entity_type.view(), 1);
    // Fixed widths are enough, as only 4010 gets this far.
    seg.element_cut(entry.last_name.view(), 35);
    seg.element_cut(entry.first_name.view(), 25);
    seg.element(entry.middle_name.view(), 25);
    seg.empty_element();
    seg.element(entry.suffix.view(), 10);
    seg.element(entry.primary_qualifier.view(), 2);
    seg.element(entry.primary_identifier.view(), 80);
    x12.emit(1, 0);

    emc::ProviderIdentity& record = claim.provider_identities[professional::kPurchasedServiceRecord];
    record.name = entry.last_name.view();
    record.first_name = entry.first_name.view();
    record.primary_identifier = entry.primary_identifier.view();
    record.primary_qualifier = entry.primary_qualifier.view();
    return true;
}

void REF_2310C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    segments::ProviderReferenceRules rules{"REF_2310C", 5, "1G", "|24|34|XX|", "", 30, false};
    segments::write_provider_references(x12, entry, rules,
                                        &claim.provider_identities[professional::kPurchasedServiceRecord]);
}

}  // namespace claimloops
