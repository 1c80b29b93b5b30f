// Loops 2310: the claim-level providers (referring, rendering, purchased service, service
// facility, supervising) and, under 5010, the ambulance pick-up and drop-off locations.
// Each provider written is kept in its provider identity record for the line loops.
#pragma once

#include "professional/claim_state.h"
#include "professional/provider_identities.h"
#include "professional/provider_table.h"

namespace claimloops {

// 2310A: a referring provider entry ("REFC" into record 2, any other into record 3).
bool NM1_2310A(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void PRV_2310A(x12out::Output& x12, const professional::ProviderEntry& entry);
void REF_2310A(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);

// 2310B from the line the rendering search found (passed in); the FA0 cursor is left
// on that line.
bool NM1_2310B(x12out::Output& x12, professional::ClaimState& claim, const professional::DiscreteRendering& rendering);
void PRV_2310B(x12out::Output& x12, professional::ClaimState& claim);
void REF_2310B(x12out::Output& x12, professional::ClaimState& claim);

// 4010 professional claims: the first purchased service provider of the claim's lines
// that is not the placeholder.
bool NM1_2310C(x12out::Output& x12, professional::ClaimState& claim, professional::ProviderEntry& entry);
void REF_2310C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);

// Service facility ("FACC").
bool NM1_2310D_C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void N3_2310D_C(x12out::Output& x12, const professional::ProviderEntry& entry);
void N4_2310D_C(x12out::Output& x12, const professional::ProviderEntry& entry);
void REF_2310D_C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void PER_2310D_C(x12out::Output& x12, professional::ClaimState& claim);

// Supervising provider ("SUPC").
bool NM1_2310E(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void REF_2310E(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);

// 5010 professional claims: the ambulance locations of the claim's first GA0 records with
// a pick-up (drop-off) address; what they write is kept in claim.line_loops (emptied first
// for every claim).
void write_ambulance_pick_up_loop(x12out::Output& x12, professional::ClaimState& claim);
void write_ambulance_drop_off_loop(x12out::Output& x12, professional::ClaimState& claim);

// All 2310 loops in their order, with the rendering search's result.
void write_claim_provider_loops(x12out::Output& x12, professional::ClaimState& claim,
                                const professional::DiscreteRendering& rendering);

}  // namespace claimloops
