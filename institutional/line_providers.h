// The line provider loops 2420 (5010): operating, other operating, rendering and referring
// providers of a service line, from the provider children of its line record, each skipped
// when it is a provider the claim level already names.
#pragma once

#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

// line_item is the stored record 50, 60 or 61 the line was read from.
void write_line_provider_loops(x12out::Output& x12, ClaimState& claim, int line_item);

}  // namespace institutional
