// Loop 2000B: the subscriber HL with the claim's primary payer choice, SBR and the
// subscriber-as-patient PAT.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

// Opens the subscriber level: the next HL number, the second-payer flag, the primary DA0
// (the first of the first three DA0 records with responsibility "P", else the first; the
// DA0 cursor is left on it), the relationship code and whether the patient is the
// subscriber, all kept in claim.claim_level.subscriber.
void HL_2000B(x12out::Output& x12, professional::ClaimState& claim);
void SBR_2000B(x12out::Output& x12, professional::ClaimState& claim);
// Only when the patient is the subscriber and the claim is professional.
void PAT_2000B(x12out::Output& x12, professional::ClaimState& claim);

// HL, SBR and PAT of 2000B.
void write_subscriber_hierarchy(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
