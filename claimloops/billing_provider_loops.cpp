// The writers of loops 2000A and 2010AA in their order.
#include "claimloops/billing_provider_loops.h"

#include "claimloops/billing_provider_contact.h"
#include "claimloops/billing_provider_hierarchy.h"
#include "claimloops/billing_provider_name.h"
#include "claimloops/billing_provider_references.h"

namespace claimloops {

void write_billing_provider_hierarchy(x12out::Output& x12, professional::ClaimState& claim) {
    HL_2000A(x12);
    PRV_2000A(x12, claim);
}

// The order matters beyond the output: NM1 resets identity record 0 and stores the display name,
// REF compares the tax identifier with that record, N4 follows N3's address choice, and PER may
// use the display name.
void write_billing_provider_name_loop(x12out::Output& x12, professional::ClaimState& claim) {
    NM1_2010AA(x12, claim);
    N3_2010AA(x12, claim);
    N4_2010AA(x12, claim);
    REF_2010AA(x12, claim);
    PER_2010AA(x12, claim);
}

}  // namespace claimloops
