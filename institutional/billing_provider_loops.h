// The billing provider hierarchy level (2000A) with its name loop (2010AA) and the pay-to
// provider (2010AB), written when a transaction set opens or the billing provider changes.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_billing_provider_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
