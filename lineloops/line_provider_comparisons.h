// Whether a line's provider entry names another provider than one the claim or the line
// already reported: by name, by primary identifier and by the secondary identifiers that
// identify a provider (taxonomy codes, and outside 4010 mode tax identifiers, are left out).
#pragma once

#include "emc/provider_identity.h"
#include "professional/provider_table.h"
#include "x12out/guide.h"

namespace lineloops {

// Against a claim-level identity record (2420D with record 7, 2420F with records 2 and 3).
bool differs_from_claim_record(const professional::ProviderEntry& entry, const emc::ProviderIdentity& record,
                               const x12out::Guide& mode);

// Against the line's rendering provider (line_rendering_reference).
bool differs_from_line_rendering(const professional::ProviderEntry& entry, const emc::ProviderIdentity& rendering,
                                 const x12out::Guide& mode);

}  // namespace lineloops
