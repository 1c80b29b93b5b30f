// One claim of the run: guide selection and batch control, the envelope and hierarchy
// levels the claim needs, its loops in X12 order, and the breaks it asks for.
#pragma once

#include "profconv/envelope_headers.h"
#include "professional/claim_state.h"
#include "x12out/output.h"

namespace profconv {

// The envelope headers are read from the claim through the given source.
void convert_claim(x12out::Output& x12, professional::ClaimState& claim, EnvelopeHeaders& headers);

}  // namespace profconv
