// The billing provider hierarchy level (2000A) with its name loop (2010AA) and the pay-to
// provider (2010AB), written when a transaction set opens or the billing provider changes.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void HL_2000A(x12out::Output& x12);
// The billing provider's taxonomy code, only when record 10 carries one.
void PRV_2000A(x12out::Output& x12, ClaimState& claim);
// Name and identifier (the national identifier, else under 4010 the tax identifier); the
// name and identifier written are remembered as the billing name and identifier.
void NM1_2010AA(x12out::Output& x12, ClaimState& claim);
void N3_2010AA(x12out::Output& x12, ClaimState& claim);
void N4_2010AA(x12out::Output& x12, ClaimState& claim);
// The contact with its telephone (9999999999 when there is none), fax and, in 5010, e-mail.
void PER_2010AA(x12out::Output& x12, ClaimState& claim);

// The writers of 2000A, 2010AA and 2010AB in their order.
void write_billing_provider_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
