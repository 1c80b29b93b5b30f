// The dental assistant surgeon's PRV and REF rules, shared by loop 2310D at claim level
// and loop 2420B at line level.
#pragma once

#include "segments/provider_entry.h"
#include "segments/provider_references.h"
#include "x12out/guide.h"
#include "x12out/output.h"

namespace segments {

// PRV AS with the first secondary identifier of qualifier "ZZ" or "PXC".
void PRV_assistant_surgeon(x12out::Output& x12, const ProviderEntry& entry);

// The REF rules of an assistant surgeon: one REF under 4010, limit_5010 under 5010; "1G"
// for an empty qualifier; the payer identifier only where the loop allows it (5010).
ProviderReferenceRules assistant_reference_rules(const x12out::Guide& mode, const char* trace_label, int limit_5010,
                                                 bool payer_identifier);

}  // namespace segments
