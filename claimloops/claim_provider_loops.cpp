// The order of the 2310 loops of a claim.
#include "claimloops/claim_providers.h"
#include "claimloops/dental_hooks.h"
#include "claimloops/yes_flags.h"

namespace claimloops {

namespace {

// The claim's provider entry with the role key, or nullptr.
const x12out::ProviderEntry* claim_provider(const x12out::ConverterContext& ctx, std::string_view role_key) {
    int index = ctx.providers.find(role_key);
    return index < 0 ? nullptr : &ctx.providers.entry(index);
}

void referring_provider_loop(x12out::ConverterContext& ctx, std::string_view role_key) {
    const x12out::ProviderEntry* entry = claim_provider(ctx, role_key);
    if (entry == nullptr || !NM1_2310A(ctx, *entry)) return;
    PRV_2310A(ctx, *entry);
    REF_2310A(ctx, *entry);
}

}  // namespace

void write_claim_provider_loops(x12out::ConverterContext& ctx) {
    const x12out::ModeFlags& mode = ctx.mode;
    if (!flag_is_yes(ctx, emc::CA0, 57)) referring_provider_loop(ctx, "REFC");
    if (!flag_is_yes(ctx, emc::CA0, 58)) referring_provider_loop(ctx, "RF2C");

    if (NM1_2310B(ctx)) {
        PRV_2310B(ctx);
        REF_2310B(ctx);
    }
    ctx.line_loops.purchased_service_entity_type.clear();

    if (mode.mode_4010) {
        x12out::ProviderEntry purchased_service;
        if (NM1_2310C(ctx, purchased_service)) REF_2310C(ctx, purchased_service);
    }

    if (const x12out::ProviderEntry* facility = claim_provider(ctx, "FACC");
        facility != nullptr && NM1_2310D_C(ctx, *facility)) {
        N3_2310D_C(ctx, *facility);
        N4_2310D_C(ctx, *facility);
        REF_2310D_C(ctx, *facility);
        PER_2310D_C(ctx);
    }

    if (mode.dental && !flag_is_yes(ctx, emc::CA0, 60)) {
        if (const x12out::ProviderEntry* assistant = claim_provider(ctx, "ASTC")) {
            write_claim_assistant_surgeon(ctx, *assistant);
        }
    }

    if (!flag_is_yes(ctx, emc::CA0, 59)) {
        if (const x12out::ProviderEntry* supervising = claim_provider(ctx, "SUPC");
            supervising != nullptr && NM1_2310E(ctx, *supervising)) {
            REF_2310E(ctx, *supervising);
        }
    }

    // Under 4010 these only forget the previous claim's locations.
    write_ambulance_pick_up_loop(ctx);
    write_ambulance_drop_off_loop(ctx);
}

}  // namespace claimloops
