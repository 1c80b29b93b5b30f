// Loops 2420A-H of one service line, and the search through a claim's lines for a
// rendering provider that the claim level must report (run before loop 2310).
#pragma once

#include "emc/provider_identity.h"
#include "professional/claim_state.h"
#include "professional/provider_table.h"

namespace lineloops {

// The first line whose rendering provider is forced (FA0 field 81 "Y") or is neither the
// billing nor the pay-to provider. Moves the FA0 cursor; leaves the segment buffer empty.
professional::DiscreteRendering FindFirstDiscreteRendering(x12out::Output& x12, professional::ClaimState& claim);

// NM1 2420A of the current line. Fills the line rendering record and its written flag;
// with emit off the segment stays in the segment buffer. Returns the written flag.
bool NM1_2420A(x12out::Output& x12, professional::ClaimState& claim, bool emit);
void PRV_2420A(x12out::Output& x12, professional::ClaimState& claim);
void REF_2420A(x12out::Output& x12, professional::ClaimState& claim);

// The provider the line's providers are compared with: the line's own rendering provider
// as 2420A wrote it, else the claim's (record 4), else the billing provider (record 0)
// when the claim reports no rendering provider.
const emc::ProviderIdentity& line_rendering_reference(const professional::ClaimState& claim);

bool NM1_2420B(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void REF_2420B(x12out::Output& x12, const professional::ProviderEntry& entry);
bool NM1_2420C(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void N3_2420C(x12out::Output& x12, const professional::ProviderEntry& entry);
void N4_2420C(x12out::Output& x12, const professional::ProviderEntry& entry);
void REF_2420C(x12out::Output& x12, const professional::ProviderEntry& entry);
bool NM1_2420D(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void REF_2420D(x12out::Output& x12, const professional::ProviderEntry& entry);
bool NM1_2420E(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void N3_2420E(x12out::Output& x12, const professional::ProviderEntry& entry);
void N4_2420E(x12out::Output& x12, const professional::ProviderEntry& entry);
void REF_2420E(x12out::Output& x12, const professional::ProviderEntry& entry);
void PER_2420E(x12out::Output& x12, professional::ClaimState& claim);
// "REFL" (compared with record 2) or "RF2L" (record 3).
bool NM1_2420F(x12out::Output& x12, professional::ClaimState& claim, const professional::ProviderEntry& entry);
void PRV_2420F(x12out::Output& x12, const professional::ProviderEntry& entry);
void REF_2420F(x12out::Output& x12, const professional::ProviderEntry& entry);
// Ambulance pick-up and drop-off locations of the line, where they differ from the claim's.
bool NM1_2420G(x12out::Output& x12, professional::ClaimState& claim);
void N3_N4_2420G(x12out::Output& x12, professional::ClaimState& claim);
bool NM1_2420H(x12out::Output& x12, professional::ClaimState& claim);
void N3_N4_2420H(x12out::Output& x12, professional::ClaimState& claim);

// Loops 2420A-H of the current line in their order.
void write_line_provider_loops(x12out::Output& x12, professional::ClaimState& claim);

}  // namespace lineloops
