// One claim of the run: guide selection and batch control, the envelope and hierarchy
// levels the claim needs, its loops in X12 order, and the breaks it asks for.
#pragma once

#include "instconv/envelope_headers.h"
#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace instconv {

void convert_claim(x12out::Output& x12, institutional::ClaimState& claim, EnvelopeHeaders& headers);

}  // namespace instconv
