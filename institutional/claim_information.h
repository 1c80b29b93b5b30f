// Loop 2300 of an institutional claim: CLM, the claim dates, CL1, PWK, CN1, amounts,
// references, K3, NTE, CRC, CR6, the HI code segments and QTY.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_claim_information(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
