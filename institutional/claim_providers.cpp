// PENDING: the writers of this file are being built.
#include "institutional/claim_providers.h"

namespace institutional {

void write_claim_provider_loops(x12out::Output&, ClaimState&) {}

}  // namespace institutional
