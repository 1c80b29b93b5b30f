// The claim-level provider loops 2310A to 2310F: attending, operating, other, other operating,
// rendering and referring providers, and the service facility.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_claim_provider_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
