// Loop 2010AB: the pay-to provider, written only when it is not the billing provider (or
// BA0 field 56 asks for it), and kept in provider identity record 1.
#pragma once

#include "professional/billing_provider_state.h"
#include "professional/claim_state.h"

namespace claimloops {

// The pay-to comparison step: assembles NM1, N3 and N4 of 2010AA and of 2010AB without
// writing them and keeps the six texts. A pay-to N3 that would not be written takes the
// billing N3 text, and so does an empty pay-to N4 take the billing N4 text: a pay-to
// without an address of its own shares the billing address.
void compare_pay_to_with_billing(x12out::Output& x12, professional::ClaimState& claim);

// Whether the kept texts say the pay-to provider is the billing provider: under 4010 the
// NM1 texts from their third element on and the N3 and N4 texts; under 5010 only N3 and
// N4.
bool pay_to_equals_billing(const professional::BillingProviderState& texts, bool mode_4010);

// Clears record 1; writes the pay-to NM1 unless the loop is left out; returns whether it
// was written (the rest of the loop follows only then).
bool NM1_2010AB(x12out::Output& x12, professional::ClaimState& claim);
void N3_2010AB(x12out::Output& x12, professional::ClaimState& claim);
void N4_2010AB(x12out::Output& x12, professional::ClaimState& claim);
// 4010 only: the pay-to identifier pairs and tax identifier, kept in record 1.
void REF_2010AB(x12out::Output& x12, professional::ClaimState& claim);

// The comparison step and the loop's writers in their order.
void write_pay_to_loop(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
