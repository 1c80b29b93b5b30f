// The segments only dental claims carry at claim level: orthodontic treatment (DN1) and
// tooth status (DN2) of loop 2300 and the assistant surgeon (2310D).
#pragma once

#include <string_view>

#include "professional/claim_state.h"
#include "professional/provider_table.h"

namespace claimloops {

// From the first FD0 record of the claim with orthodontic data (fields 17, 18 or 23).
void DN1_2300(x12out::Output& x12, professional::ClaimState& claim);
// One per EA6 record of kind "DN2"; under 5010 a tooth with status "I" is left out.
void DN2_2300(x12out::Output& x12, professional::ClaimState& claim);

// Loop 2310D: NM1, and when it was written PRV and REF; kept in identity record 8.
bool NM1_2310D_AS(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);

}  // namespace claimloops
