// The claim's supervising provider ("SUPC"): loop 2310E under 4010, 2310D under 5010,
// kept in identity record 7.
#include "claimloops/claim_providers.h"
#include "segments/field_tests.h"
#include "segments/provider_name_segments.h"
#include "segments/provider_references.h"

namespace claimloops {

bool NM1_2310E(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    if (x12.guide.is_4010() && x12.guide.is_dental()) return false;
    // Only a person supervises: an entry without first name is not written.
    if (segments::entry_name_blank(entry) || segments::is_blank(entry.first_name.view())) return false;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element("1");
    segments::append_provider_name_elements(x12, entry);
    x12.emit(1, 0);
    segments::record_provider_entry(claim.provider_identities[professional::kSupervisingRecord], entry);
    return true;
}

void REF_2310E(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry) {
    const x12out::Guide& mode = x12.guide;
    segments::ProviderReferenceRules rules{
        "REF_2310E", 5, "1G", "|24|34|XX|", mode.is_4010() ? "" : "|EI|SY|", segments::guide_width(mode, 30, 50),
        false};
    segments::write_provider_references(x12, entry, rules,
                                        &claim.provider_identities[professional::kSupervisingRecord]);
}

}  // namespace claimloops
