// Loop 2010BB: the primary payer's name, address and references; under 5010 also the
// billing provider's payer-specific identifiers.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

void NM1_2010BB(x12out::Output& x12, professional::ClaimState& claim);
// The payer NM1 of the current DA0 record, shared by 2010BB and the other payer's 2330B.
void write_payer_nm1(x12out::Output& x12, professional::ClaimState& claim);
void N3_2010BB(x12out::Output& x12, professional::ClaimState& claim);
void N4_2010BB(x12out::Output& x12, professional::ClaimState& claim);
void REF_2010BB(x12out::Output& x12, professional::ClaimState& claim);

// The whole loop in its order.
void write_payer_name_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
