// Where the dental writers join the claim provider and service line loops: the assistant
// surgeon at claim and line level and the dental service segments of a line. They write
// nothing until the dental writers fill them.
#pragma once

#include "professional/claim_state.h"
#include "professional/provider_table.h"

namespace claimloops {

// The claim's assistant surgeon ("ASTC"), after the service facility.
void write_claim_assistant_surgeon(x12out::Output& x12, professional::ClaimState& claim,
                                   const professional::ProviderEntry& entry);
// SV3 and TOO of the current line, after LX.
void write_dental_service_segments(x12out::Output& x12, professional::ClaimState& claim);
// The line's assistant surgeon ("ASTL"), after the line service facility.
void write_line_assistant_surgeon(x12out::Output& x12, professional::ClaimState& claim,
                                  const professional::ProviderEntry& entry);

}  // namespace claimloops
