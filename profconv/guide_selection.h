// Guide selection and batch control, run at the start of every claim: which guide the
// claim is written under, and which open envelopes must close before it.
#pragma once

#include "professional/claim_state.h"
#include "x12out/output.h"

namespace profconv {

// Sets the guide (dental or professional from BA0 field 3, release, test marker and
// addenda code from AA0 field 50) and raises the breaks a change of guide needs.
void select_guide(x12out::Output& x12, professional::ClaimState& claim);

// Adds the new interchange AA0 field 48 asks for (once per file header), then acts on the
// envelope breaks: writes SE, GE and IEA as needed and lowers the loop level.
void batch_control(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace profconv
