// The segments only dental service lines carry: the dental service (SV3) with its tooth
// information (TOO), and the line's assistant surgeon (2420B).
#pragma once

#include <string_view>

#include "professional/claim_state.h"
#include "segments/provider_entry.h"
#include "x12out/output.h"

namespace lineloops {

// SV3 of the current line, and TOO for one tooth number and surfaces pair.
void SV3_2400(x12out::Output& x12, professional::ClaimState& claim);
void TOO_2400(x12out::Output& x12, std::string_view tooth_number, std::string_view surfaces);
// SV3, then TOO for the FD0 pairs (5, 6), (7, 8), (9, 10), (11, 12) of the current line.
void write_sv3_and_teeth(x12out::Output& x12, professional::ClaimState& claim);

// The oral cavity code map: FM 00, UR 10, UL 20, LL 30, LR 40, any other code unchanged.
std::string_view oral_cavity_code(std::string_view designation);

// Loop 2420B: written only when the line's assistant surgeon differs from the claim's
// (identity record 8) or the line's FB0 field 64 asks for it.
bool NM1_2420B_AS(x12out::Output& x12, professional::ClaimState& claim, const segments::ProviderEntry& entry);

}  // namespace lineloops
