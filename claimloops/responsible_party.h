// Loop 2010BC of the 4010 professional guide: the party responsible for the bill.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

// Returns whether NM1 was written; nothing when CB0 field 4 (the name) is blank, for
// dental claims or under 5010.
bool NM1_2010BC(x12out::Output& x12, professional::ClaimState& claim);
void N3_2010BC(x12out::Output& x12, professional::ClaimState& claim);
void N4_2010BC(x12out::Output& x12, professional::ClaimState& claim);

// NM1 and, when it was written, N3 and N4.
void write_responsible_party_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
