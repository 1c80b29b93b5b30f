// The diagnosis pointers of a service line (SV107 of a professional line, SV311 of a
// dental one): up to four two-character pieces of FA0 field 88.
#pragma once

#include "professional/claim_state.h"

namespace lineloops {

// Appends the pointers as one composite element: each piece trimmed, the first empty one
// ends the list, and a field shorter than eight characters simply has fewer pieces.
void append_diagnosis_pointers(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace lineloops
