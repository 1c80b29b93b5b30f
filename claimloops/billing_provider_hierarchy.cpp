// HL and PRV of the billing provider level.
#include "claimloops/billing_provider_hierarchy.h"

#include "emc/field_value.h"
#include "segments/billing_taxonomy.h"
#include "segments/hierarchy_segment.h"

namespace claimloops {

void HL_2000A(x12out::Output& x12) {
    x12out::Output::trace_label("HL_2000A");
    segments::HL(x12, segments::HierarchyLevel::kBillingProvider, true);
}

void PRV_2000A(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PRV_2000A");
    emc::FieldValue kind, report_for_group, hint, taxonomy;
    claim.field(emc::fields::ba0::provider_kind, kind);
    claim.field(emc::fields::ba0::write_group_prv, report_for_group);
    // Only the first character of each field counts. Kind "G" with a blank answer ends here, "G"
    // with "Y" goes on, and any other kind goes on whatever the answer is.
    if (kind.at(0) == 'G' && report_for_group.at(0) != 'Y') return;
    claim.field(emc::fields::ba0::taxonomy_qualifier_hint, hint);
    // Hint and taxonomy are passed on as read; the choice of qualifier is left to
    // PRV_billing_provider.
    claim.field(emc::fields::ba0::billing_provider_taxonomy, taxonomy);
    segments::PRV_billing_provider(x12, hint.view(), taxonomy.view());
}

}  // namespace claimloops
