// PENDING: the writers of this file are being built.
#include "institutional/billing_provider_loops.h"

namespace institutional {

void write_billing_provider_loops(x12out::Output&, ClaimState&) {}

}  // namespace institutional
