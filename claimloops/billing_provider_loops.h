// The billing provider level as the driver opens it: loop 2000A, then loop 2010AA.
// (Loop 2010AB is write_pay_to_loop of pay_to_provider.h.)
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

// HL and PRV of 2000A.
void write_billing_provider_hierarchy(x12out::Output& x12, professional::ClaimState& claim);
// NM1, N3, N4, REF and PER of 2010AA.
void write_billing_provider_name_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
