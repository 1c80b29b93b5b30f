// PER of loop 2010AA: the billing provider contact with telephone, fax and (5010) e-mail.
#pragma once

#include <string_view>

#include "professional/claim_state.h"

namespace claimloops {

// Skipped under 4010 for dental claims, and when the contact is the submitter contact
// unless BA0 field 55 is "Y".
void PER_2010AA(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
