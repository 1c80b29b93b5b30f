// The dental assistant surgeon of a service line: loop 2420B, written where the line's
// assistant differs from the claim's (identity record 8) or the line asks for it.
#include "emc/field_value.h"
#include "emc/provider_identity.h"
#include "lineloops/dental_line_segments.h"
#include "professional/provider_identities.h"
#include "segments/assistant_surgeon.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"

namespace lineloops {

namespace {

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

bool NM1_2420B_AS(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    x12out::Output::trace_label("NM1_2420B_AS");
    if (segments::entry_name_blank(entry)) return false;
    if (x12.guide.is_4010() && segments::is_blank(entry.first_name.view())) return false;
    emc::FieldValue forced;
    claim.field(emc::fields::fb0::write_assistant_surgeon, forced);
    if (forced.view() != "Y" && !differs_from_claim_assistant(x12, claim, entry)) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(entry.entity_type.view());
    segments::append_provider_name_elements(x12, entry);
    x12.emit(1, 0);
    segments::PRV_assistant_surgeon(x12, entry);
    segments::write_provider_references(
        x12, entry, segments::assistant_reference_rules(x12.guide, "REF_2420B_AS", 20, true), nullptr);
    return true;
}

}  // namespace lineloops
