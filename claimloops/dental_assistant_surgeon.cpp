// The dental assistant surgeon at claim level: loop 2310D, kept in identity record 8.
#include "claimloops/dental_segments.h"
#include "emc/field_value.h"
#include "emc/provider_identity.h"
#include "professional/provider_identities.h"
#include "segments/assistant_surgeon.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"
#include "segments/provider_references.h"
#include "segments/code_lists.h"

namespace claimloops {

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
    segments::PRV_assistant_surgeon(x12, entry);
    segments::write_provider_references(
        x12, entry, segments::assistant_reference_rules(x12.guide, "REF_2310D_AS", 4, false), &record);
    return true;
}

}  // namespace claimloops
