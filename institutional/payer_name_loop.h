// The payer name loop (2010BB) of the payer the claim is billed to.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void NM1_2010BB(x12out::Output& x12, ClaimState& claim);
// Address from record 32, each segment only when its values are present.
void N3_2010BB(x12out::Output& x12, ClaimState& claim);
void N4_2010BB(x12out::Output& x12, ClaimState& claim);
// The payer's secondary identifiers from record 30 and, in 5010, the billing provider's
// payer-specific identifier from record 10.
void REF_2010BB(x12out::Output& x12, ClaimState& claim);

void write_payer_name_loop(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
