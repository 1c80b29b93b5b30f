// The billing provider's REF segments (2010AA) and the provider REF rule that they and the
// pay-to provider's references (2010AB) are written through.
#pragma once

#include <string_view>

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

// The provider REF rule: nothing when the qualifier is blank or a primary identifier
// qualifier ("24", "34", "XX") or the value is blank; else REF01 the qualifier and REF02 the
// value cut to 30/50 and trimmed. Returns whether the segment was written.
bool write_provider_reference(x12out::Output& x12, std::string_view qualifier, std::string_view value);

// The 4010 provider numbers of record 10 (each qualifier with its default), the tax
// identifier when NM109 of 2010AA did not carry it, and the further 4010 identifiers.
void REF_2010AA(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
