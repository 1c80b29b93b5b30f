// REF segments taken from the three reference pairs of a record 30 (qualifier and value):
// the subscriber's secondary identifiers, the payer's secondary identifiers and the prior
// authorization and referral numbers. They are read from the record 30 under the cursor,
// so the subscriber loop and each other-payer loop write those of their own payer.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

// Pairs (30 field 48, 47) and (30 field 50, 49): qualifier SY, or 23 or IG under 4010.
void write_subscriber_secondary_references(x12out::Output& x12, ClaimState& claim);

// The same pairs with qualifier 2U, EI, FY, NF or TJ; EI is written TJ under 4010 and TJ
// as EI under 5010.
void write_payer_secondary_references(x12out::Output& x12, ClaimState& claim);

// G1 and 9F from the three pairs in order: under 4010 at most limit_4010 of both together,
// under 5010 at most one of each.
void write_prior_authorizations(x12out::Output& x12, ClaimState& claim, int limit_4010);

}  // namespace institutional
