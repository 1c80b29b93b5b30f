// A reference from the claim-level secondary identifier table.
#pragma once

#include <string_view>

#include "professional/claim_state.h"
#include "professional/secondary_id_table.h"
#include "segments/reference_segments.h"

namespace claimloops {

// The first row of the claim-level secondary ID table with the qualifier, written with
// segments::REF_2300 as written_qualifier. False when there is no such row or nothing was written.
bool write_first_claim_reference(x12out::Output& x12, professional::ClaimState& claim, std::string_view qualifier,
                                 std::string_view written_qualifier, const char* trace_label = "REF_2300");

}  // namespace claimloops
