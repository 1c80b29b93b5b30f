// Loops 1000A (submitter name and contact) and 1000B (receiver name), written once at the
// start of every transaction set.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

void NM1_1000A(x12out::Output& x12, professional::ClaimState& claim);
// One PER from the first AA1 record, a second one from the next AA1 record when it holds
// a communication number.
void PER_1000A(x12out::Output& x12, professional::ClaimState& claim);
void NM1_1000B(x12out::Output& x12, professional::ClaimState& claim);

// The three writers in their order.
void write_submitter_receiver_loops(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
