// Loop 2010AA name and address: NM1, N3 and N4 of the billing provider. Each segment can
// also be assembled without writing it, for the pay-to comparison.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

// Clears provider identity record 0, writes the NM1 and fills record 0 and the billing
// display name from it.
void NM1_2010AA(x12out::Output& x12, professional::ClaimState& claim);
// The billing address, or the pay-to address when BA1 field 36 is blank (N4 then follows).
void N3_2010AA(x12out::Output& x12, professional::ClaimState& claim);
void N4_2010AA(x12out::Output& x12, professional::ClaimState& claim);

// The same segments assembled in the segment buffer only; nothing else changes except
// the mark of where the billing address comes from, which N3 sets as it does when
// writing.
void assemble_NM1_2010AA(x12out::Output& x12, professional::ClaimState& claim);
void assemble_N3_2010AA(x12out::Output& x12, professional::ClaimState& claim);
void assemble_N4_2010AA(x12out::Output& x12, professional::ClaimState& claim);

inline constexpr size_t kN3MinimumLength2010AA = 2;
inline constexpr size_t kN4MinimumLength2010AA = 4;

}  // namespace claimloops
