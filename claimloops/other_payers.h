// Loops 2320 (other subscriber), 2330A (other subscriber name), 2330B (other payer) and,
// under 4010, 2330C (other payer patient identifier) for the other payer whose DA0 record
// the DA0 cursor stands on.
#pragma once

#include "professional/claim_state.h"

namespace claimloops {

void SBR_2320(x12out::Output& x12, professional::ClaimState& claim);
// Builds the payer's claim adjustment table and writes its CAS segments.
void CAS_2320(x12out::Output& x12, professional::ClaimState& claim);
// Builds the payer's amount table (explicit zeros kept) and writes its AMT segments.
void AMT_2320(x12out::Output& x12, professional::ClaimState& claim);
void DMG_2320(x12out::Output& x12, professional::ClaimState& claim);
void OI_2320(x12out::Output& x12, professional::ClaimState& claim);
// Builds the payer's amount table without the explicit-zero marker for MOA.
void MOA_2320(x12out::Output& x12, professional::ClaimState& claim);

void NM1_2330A(x12out::Output& x12, professional::ClaimState& claim);
void N3_2330A(x12out::Output& x12, professional::ClaimState& claim);
void N4_2330A(x12out::Output& x12, professional::ClaimState& claim);
// Rows of the payer's secondary ID table (claim.adjudication.other_payer_ids).
void REF_2330A(x12out::Output& x12, professional::ClaimState& claim);

void NM1_2330B(x12out::Output& x12, professional::ClaimState& claim);
void N3_2330B(x12out::Output& x12, professional::ClaimState& claim);
void N4_2330B(x12out::Output& x12, professional::ClaimState& claim);
void DTP_2330B(x12out::Output& x12, professional::ClaimState& claim);
void REF_2330B(x12out::Output& x12, professional::ClaimState& claim);
void NM1_2330C(x12out::Output& x12, professional::ClaimState& claim);

// The whole 2320/2330 group of the current DA0 record, in order.
void write_other_payer_loops(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace claimloops
