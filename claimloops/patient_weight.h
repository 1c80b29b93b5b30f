// The patient weight of PAT 2000B and PAT 2000C (searched on the service lines first, then
// on the claim) and the PAT elements the two segments share.
#pragma once

#include <string_view>

#include "professional/claim_state.h"

namespace claimloops {

// The whole pounds of a weight text read as a leading decimal number (leading blanks
// allowed, reading stops at the first character that does not fit); 0 when none.
unsigned long weight_whole_pounds(std::string_view text);

// The first line (FA0 order) whose GU0 field 17 is neither blank nor "000" gives the
// weight text; else the first FA0 field 44 of that kind; else CA0 field 64 of that kind.
// Returns the weight in whole pounds, 0 when no weight was found. The FA0 cursor is kept.
unsigned long patient_weight(professional::ClaimState& claim);

// PAT05 to PAT09: "D8" and the date of death (CA0 field 21) when there is one, "01" and the
// weight when there is one, and "Y" when CA0 field 42 begins with "Y" (pregnancy).
void append_patient_condition_elements(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
