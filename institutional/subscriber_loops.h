// The subscriber hierarchy level (2000B) with the subscriber (2010BA) and payer (2010BB) name
// loops of the payer the claim is billed to.
#pragma once

#include <string_view>

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

// True when 30 field 18 (the patient's relationship to the subscriber) begins with "18".
bool patient_is_subscriber(ClaimState& claim);

void HL_2000B(x12out::Output& x12, ClaimState& claim);
void SBR_2000B(x12out::Output& x12, ClaimState& claim);
void NM1_2010BA(x12out::Output& x12, ClaimState& claim);
void N3_2010BA(x12out::Output& x12, ClaimState& claim);
void N4_2010BA(x12out::Output& x12, ClaimState& claim);
// Birth date and gender, the patient's (record 20) standing in when the subscriber is the
// patient; not written without a birth date.
void DMG_2010BA(x12out::Output& x12, ClaimState& claim);
// The subscriber's social security number and, in 4010, the "23" and "IG" identifiers.
void REF_2010BA(x12out::Output& x12, ClaimState& claim);

// The property and casualty claim number: the first of the payer's reference pairs (30
// fields 48/47, 50/49) whose qualifier is "Y4", as REF "Y4".
void REF_property_casualty_claim_number(x12out::Output& x12, ClaimState& claim);

// 2000B, 2010BA and 2010BB in their order.
void write_subscriber_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
