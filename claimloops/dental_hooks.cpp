// The dental joining points of the provider and service line loops.
#include "claimloops/dental_hooks.h"

#include "claimloops/dental_segments.h"

namespace claimloops {

void write_claim_assistant_surgeon(x12out::Output& x12, professional::ClaimState& claim,
                                   const professional::ProviderEntry& entry) {
    NM1_2310D_AS(x12, claim, entry);
}

void write_dental_service_segments(x12out::Output& x12, professional::ClaimState& claim) {
    write_sv3_and_teeth(x12, claim);
}

void write_line_assistant_surgeon(x12out::Output& x12, professional::ClaimState& claim,
                                  const professional::ProviderEntry& entry) {
    NM1_2420B_AS(x12, claim, entry);
}

}  // namespace claimloops
