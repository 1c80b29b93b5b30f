// The claim's first secondary identifier of a kind, as REF.
#include "claimloops/reference_writers.h"

#include "segments/reference_segments.h"

namespace claimloops {

bool write_first_claim_reference(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                                 std::string_view written_qualifier, const char* trace_label) {
    int row = claim.claim_secondary_ids.find(qualifier, {});
    if (row < 0) return false;
    return segments::REF_2300(x12, written_qualifier, claim.claim_secondary_ids.row(row).identifier.view(),
                              trace_label);
}

}  // namespace claimloops
