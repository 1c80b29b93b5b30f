// The submitter (1000A, with its contact numbers from record 02) and receiver (1000B) loops,
// written once per transaction set.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_submitter_receiver_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
