// The subscriber hierarchy level (2000B) with the subscriber (2010BA) and payer (2010BB) name
// loops of the payer the claim is billed to.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_subscriber_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
