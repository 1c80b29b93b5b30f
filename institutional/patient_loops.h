// The patient hierarchy level (2000C) and patient name loop (2010CA), written when the patient
// is not the subscriber.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void HL_2000C(x12out::Output& x12);
// PAT01 the relationship code; under 5010 a code the guide does not know becomes "G8".
void PAT_2000C(x12out::Output& x12, ClaimState& claim);
void NM1_2010CA(x12out::Output& x12, ClaimState& claim);
void N3_2010CA(x12out::Output& x12, ClaimState& claim);
void N4_2010CA(x12out::Output& x12, ClaimState& claim);
// Birth date and gender from record 20; not written without a birth date.
void DMG_2010CA(x12out::Output& x12, ClaimState& claim);
// The other addenda's patient identifier ("1W", or "SYP" written as "SY").
void REF_2010CA(x12out::Output& x12, ClaimState& claim);

// 2000C and 2010CA in their order, with the property and casualty claim number.
void write_patient_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
