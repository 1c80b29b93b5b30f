// The dental assistant surgeon: loop 2310D at claim level, kept in identity record 8, and
// loop 2420B at line level, written where the line's assistant differs from the claim's.
#include "claimloops/dental_segments.h"
#include "emc/field_value.h"
#include "emc/provider_identity.h"
#include "professional/provider_identities.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"
#include "segments/provider_references.h"
#include "x12out/code_lists.h"

namespace claimloops {

namespace {

// PRV AS with the first secondary identifier of qualifier "ZZ" or "PXC".
void PRV_assistant_surgeon(x12out::Output& x12, const professional::ProviderEntry& entry) {
    for (const professional::ProviderEntry::Identifier& slot : entry.secondaries) {
        if (slot.qualifier != "ZZ" && slot.qualifier != "PXC") continue;
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("PRV");
        seg.element("AS");
        seg.element(x12.guide.is_4010() ? "ZZ" : "PXC");
        seg.element_cut(slot.identifier.view(), segments::guide_width(x12.guide, 30, 50));
        x12.emit(1, 0);
        return;
    }
}

segments::ProviderReferenceRules assistant_reference_rules(const x12out::Guide& mode, const char* trace_label,
                                                           int limit_5010, bool payer_identifier) {
    return segments::ProviderReferenceRules{trace_label,
                                            mode.is_4010() ? 1 : limit_5010,
                                            "1G",
                                            "|24|34|XX|ZZ|PXC|",
                                            mode.is_4010() ? "|1G|" : "|EI|SY|",
                                            segments::guide_width(mode, 30, 50),
                                            payer_identifier && !mode.is_4010()};
}

// Whether the line's assistant surgeon is another provider than the claim's (record 8).
bool differs_from_claim_assistant(const x12out::Output& x12, const professional::ClaimState& claim,
                                  const professional::ProviderEntry& entry) {
    const emc::ProviderIdentity& claim_assistant = claim.provider_identities[professional::kAssistantSurgeonRecord];
    if (entry.last_name.view() != claim_assistant.name.view()) return true;
    if (entry.first_name.view() != claim_assistant.first_name.view()) return true;
    if (emc::provider_identifier_differs(claim_assistant, entry.primary_qualifier.view(),
                                         entry.primary_identifier.view())) {
        return true;
    }
    for (const professional::ProviderEntry::Identifier& slot : entry.secondaries) {
        if (slot.identifier.empty()) break;
        std::string_view qualifier = slot.qualifier.view();
        if (qualifier == "ZZ" || qualifier == "PXC") continue;
        if (!x12.guide.is_4010() && (qualifier == "EI" || qualifier == "SY")) continue;
        if (emc::provider_identifier_differs(claim_assistant, qualifier, slot.identifier.view())) return true;
    }
    return false;
}

}  // namespace

bool NM1_2310D_AS(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2310D_AS");
    if (segments::entry_name_blank(entry)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(x12.guide.is_4010() ? entry.entity_type.view() : std::string_view("1"));
    segments::append_provider_name_elements(x12, entry);
    x12.emit(1, 0);
    emc::ProviderIdentity& record = claim.provider_identities[professional::kAssistantSurgeonRecord];
    segments::record_provider_entry(record, entry);
    PRV_assistant_surgeon(x12, entry);
    segments::write_provider_references(x12, entry, assistant_reference_rules(x12.guide, "REF_2310D_AS", 4, false),
                                        &record);
    return true;
}

bool NM1_2420B_AS(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420B_AS");
    if (segments::entry_name_blank(entry)) return false;
    if (x12.guide.is_4010() && segments::is_blank(entry.first_name.view())) return false;
    emc::FieldValue forced;
    claim.field(emc::FB0, 0, 64, forced);
    if (forced.view() != "Y" && !differs_from_claim_assistant(x12, claim, entry)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(entry.entity_type.view());
    segments::append_provider_name_elements(x12, entry);
    x12.emit(1, 0);
    PRV_assistant_surgeon(x12, entry);
    segments::write_provider_references(x12, entry, assistant_reference_rules(x12.guide, "REF_2420B_AS", 20, true),
                                        nullptr);
    return true;
}

}  // namespace claimloops
