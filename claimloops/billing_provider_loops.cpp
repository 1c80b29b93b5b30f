// The writers of loops 2000A and 2010AA in their order.
#include "claimloops/billing_provider_loops.h"

#include "claimloops/billing_provider_contact.h"
#include "claimloops/billing_provider_hierarchy.h"
#include "claimloops/billing_provider_name.h"
#include "claimloops/billing_provider_references.h"

namespace claimloops {

void write_billing_provider_hierarchy(x12out::ConverterContext& ctx) {
    HL_2000A(ctx);
    PRV_2000A(ctx);
}

void write_billing_provider_name_loop(x12out::ConverterContext& ctx) {
    NM1_2010AA(ctx);
    N3_2010AA(ctx);
    N4_2010AA(ctx);
    REF_2010AA(ctx);
    PER_2010AA(ctx);
}

}  // namespace claimloops
