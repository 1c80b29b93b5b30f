// Loops 2320 and 2330 for every payer of the claim other than the one it is billed to.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_other_payer_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
