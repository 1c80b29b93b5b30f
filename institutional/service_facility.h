// Loop 2310E, the service facility of the claim (NM101 FA under 4010, 77 under 5010), from record 20;
// under 5010 it is left out when it only repeats the billing provider.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_service_facility_loop(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
