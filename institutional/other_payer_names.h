// The 2330 loops of the other payer whose record 30 the cursor stands on: the other
// subscriber (2330A), the other payer with its adjudication date and references (2330B),
// under 4010 the patient's identifier at that payer, and the payer's service facility
// reference.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_other_payer_name_loops(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
