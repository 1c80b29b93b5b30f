// Loops 2000C and 2010CA: the patient hierarchy of a claim whose patient is not the
// subscriber. Every writer does nothing when the patient is the subscriber.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

void HL_2000C(x12out::Output& x12, professional::ClaimState& claim);
// PAT01 the relationship code as the guide allows it; professional claims add date of
// death, weight and pregnancy, dental 4010 claims the student status.
void PAT_2000C(x12out::Output& x12, professional::ClaimState& claim);
void NM1_2010CA(x12out::Output& x12, professional::ClaimState& claim);
void N3_2010CA(x12out::Output& x12, professional::ClaimState& claim);
void N4_2010CA(x12out::Output& x12, professional::ClaimState& claim);
void DMG_2010CA(x12out::Output& x12, professional::ClaimState& claim);
// The "Y4" reference; under 5010 with an addenda code the "1W" (or "SYP" as "SY")
// reference; under 5010 the patient's contact when any of them was written.
void REF_2010CA(x12out::Output& x12, professional::ClaimState& claim);

// HL and PAT of 2000C.
void write_patient_hierarchy(x12out::Output& x12, professional::ClaimState& claim);
// NM1, N3, N4, DMG, references and contact of 2010CA.
void write_patient_name_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
