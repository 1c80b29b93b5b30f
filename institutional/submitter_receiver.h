// The submitter (1000A, with its contact numbers from record 02) and receiver (1000B) loops,
// written once per transaction set.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void NM1_1000A(x12out::Output& x12, ClaimState& claim);
// The first contact from the first record 02 of the file, always written; a second one from
// the next record 02 when it holds a communication number.
void PER_1000A(x12out::Output& x12, ClaimState& claim);
void NM1_1000B(x12out::Output& x12, ClaimState& claim);

// The three writers in their order.
void write_submitter_receiver_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
