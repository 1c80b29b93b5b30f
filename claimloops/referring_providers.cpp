// Loop 2310A: the referring providers ("REFC" and "RF2C") with their taxonomy and
// references.
#include "claimloops/claim_providers.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"
#include "segments/provider_references.h"

namespace claimloops {

namespace {
// Writes a referring provider's name, taxonomy and references from one entry at a time and keeps
// its identity in the record its role selects. The name and reference steps find the record
// through the same function, so both work on the same one; a role other than REFC lands in the
// second record. When the name step returns false, nothing was written or stored.
emc::ProviderIdentity& referring_record(professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    return claim.provider_identities[entry.role_key == "REFC" ? professional::kReferringRecord
                                                              : professional::kSecondReferringRecord];
}
}  // namespace

bool NM1_2310A(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2310A");
    if (segments::entry_name_blank(entry)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    // Outside 4010 the type is "1", a person, whatever the entry says.
    seg.element(x12.guide.is_4010() ? entry.entity_type.view() : std::string_view("1"), 1);
    segments::append_provider_name_elements(x12, entry);
    x12.emit(1, 0);
    segments::record_provider_entry(referring_record(claim, entry), entry);
    return true;
}

void PRV_2310A(x12out::Output& x12, const professional::ProviderEntry& entry) {
    // Only 5010 professional claims leave here; 4010 of both kinds and 5010 dental go on.
    if (!x12.guide.is_4010() && !x12.guide.is_dental()) return;
    for (const professional::ProviderEntry::Identifier& slot : entry.secondaries) {
        // The first empty slot ends the search, so slots have to be filled from the front: a
        // taxonomy behind a gap is not found.
        if (slot.identifier.empty()) return;
        if (slot.qualifier != "ZZ" && slot.qualifier != "PXC") continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("PRV");
        seg.element("RF");
        // The qualifier follows the guide, not the slot: a ZZ slot goes out as PXC for 5010
        // dental.
        seg.element(x12.guide.is_4010() ? "ZZ" : "PXC");
        seg.element_cut(slot.identifier.view(), segments::guide_width(x12.guide, 30, 50));
        x12.emit(1, 0);
        // One PRV for a provider, so the first taxonomy slot wins.
        return;
    }
}

void REF_2310A(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    const x12out::Guide& mode = x12.guide;
    std::string_view also_skipped;
    if (mode.is_dental() && mode.is_4010()) also_skipped = "|1G|";
    // Cannot undo the assignment above, as that one needs 4010 and this one its absence.
    if (!mode.is_4010()) also_skipped = "|EI|SY|";
    segments::ProviderReferenceRules rules{"REF_2310A",  mode.is_4010() ? 5 : 3,
                                           "1G",         "|24|34|XX|ZZ|PXC|",
                                           also_skipped, segments::guide_width(mode, 30, 50),
                                           false};
    segments::write_provider_references(x12, entry, rules, &referring_record(claim, entry));
}

}  // namespace claimloops
