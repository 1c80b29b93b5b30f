// Loop 2000A: the billing provider HL and its taxonomy PRV.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

// Opens a billing provider level: the next HL number becomes the billing provider's, and
// the subscriber and patient numbers are reset.
void HL_2000A(x12out::Output& x12);
// The billing provider taxonomy; none for a group unless BA0 field 53 asks for it, none
// without a taxonomy code.
void PRV_2000A(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
