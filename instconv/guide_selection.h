// Guide selection and batch control, run at the start of every claim: which guide the
// claim is written under, and which open envelopes must close before it.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace instconv {

// Sets the institutional guide from 01 field 42 (release, test marker, addenda code) and
// raises the breaks a change of version needs.
void select_guide(x12out::Output& x12, institutional::ClaimState& claim);

// Acts on the envelope breaks: writes SE, GE and IEA as needed and lowers the loop level.
void batch_control(x12out::Output& x12, institutional::ClaimState& claim);

}  // namespace instconv
