// The dental joining points of the provider and service line loops.
#include "claimloops/dental_hooks.h"

#include "claimloops/dental_segments.h"

namespace claimloops {

void write_claim_assistant_surgeon(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    NM1_2310D_AS(ctx, entry);
}

void write_dental_service_segments(x12out::ConverterContext& ctx) { write_sv3_and_teeth(ctx); }

void write_line_assistant_surgeon(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    NM1_2420B_AS(ctx, entry);
}

}  // namespace claimloops
