// The segments only dental claims carry: orthodontic treatment (DN1) and tooth status
// (DN2) of loop 2300, the assistant surgeon at claim level (2310D) and line level
// (2420B), and the dental service (SV3) and tooth information (TOO) of each line.
#pragma once

#include <string_view>

#include "professional/claim_state.h"
#include "professional/provider_table.h"

namespace claimloops {

// From the first FD0 record of the claim with orthodontic data (fields 17, 18 or 23).
void DN1_2300(x12out::Output& x12, professional::ClaimState& claim);
// One per EA6 record of kind "DN2"; under 5010 a tooth with status "I" is left out.
void DN2_2300(x12out::Output& x12, professional::ClaimState& claim);

// Loop 2310D: NM1, and when it was written PRV and REF; kept in identity record 8.
bool NM1_2310D_AS(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
// Loop 2420B: written only when the line's assistant surgeon differs from record 8 or the
// line's FB0 field 64 asks for it.
bool NM1_2420B_AS(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);

// SV3 of the current line, and TOO for one tooth number and surfaces pair.
void SV3_2400(x12out::Output& x12, professional::ClaimState& claim);
void TOO_2400(x12out::Output& x12, std::string_view tooth_number, std::string_view surfaces);
// SV3, then TOO for the FD0 pairs (5, 6), (7, 8), (9, 10), (11, 12) of the current line.
void write_sv3_and_teeth(x12out::Output& x12, professional::ClaimState& claim);

// The oral cavity code map: FM 00, UR 10, UL 20, LL 30, LR 40, any other code unchanged.
std::string_view oral_cavity_code(std::string_view designation);

}  // namespace claimloops
