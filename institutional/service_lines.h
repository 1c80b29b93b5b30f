// The service lines of an institutional claim: loops 2400, 2410, 2420 and 2430 for every line
// slot of the claim's records 50, 60 and 61.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_service_lines(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
