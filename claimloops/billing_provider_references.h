// REF segments of loop 2010AA: the billing provider's secondary identifiers, each also
// kept in provider identity record 0.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

// 4010: up to 8 REF from the provider numbers, identifier pairs, tax identifier and UPIN.
// 5010: tax identifier, UPIN and licence; G2/LU pairs of BA0 fields 62 to 65 are kept in
// record 0 without a segment (the subscriber loop writes them).
void REF_2010AA(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
