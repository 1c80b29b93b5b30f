// The pay-to provider loop (2010AB): written when record 11 names a pay-to provider whose
// address (and under 4010 name and identifier) is not the billing provider's, or when
// record 10 forces it.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

// Whether the pay-to loop is written for the current batch: not without a pay-to name
// (4010, 11 field 8) or address (5010, 11 field 9); not when it repeats the billing
// provider remembered by 2010AA, unless 10 field 58 is "Y".
bool pay_to_loop_wanted(const x12out::Guide& mode, ClaimState& claim);

// Writes NM1 when the loop is wanted and reports whether it did; the identifier written
// under 4010 is remembered as the pay-to identifier.
bool NM1_2010AB(x12out::Output& x12, ClaimState& claim);
void N3_2010AB(x12out::Output& x12, ClaimState& claim);
void N4_2010AB(x12out::Output& x12, ClaimState& claim);
// The 4010 references of the pay-to provider.
void REF_2010AB(x12out::Output& x12, ClaimState& claim);

// NM1 and, when it was written, N3, N4 and REF.
void write_pay_to_provider_loop(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
