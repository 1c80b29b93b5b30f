// The patient hierarchy level (2000C) and patient name loop (2010CA), written when the patient
// is not the subscriber.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_patient_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
