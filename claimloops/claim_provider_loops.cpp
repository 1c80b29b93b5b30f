// The order of the 2310 loops of a claim.
#include "claimloops/claim_providers.h"
#include "claimloops/dental_segments.h"
#include "professional/yes_flags.h"

namespace claimloops {

namespace {

// The claim's provider entry with the role key, or nullptr.
const professional::ProviderEntry* claim_provider(const professional::ClaimState& claim, std::string_view role_key) {
    int index = claim.providers.find(role_key);
    return index < 0 ? nullptr : &claim.providers.entry(index);
}

void referring_provider_loop(x12out::Output& x12, professional::ClaimState& claim, std::string_view role_key) {
    const professional::ProviderEntry* entry = claim_provider(claim, role_key);
    if (entry == nullptr || !NM1_2310A(x12, claim, *entry)) return;
    PRV_2310A(x12, *entry);
    REF_2310A(x12, claim, *entry);
}

}  // namespace

void write_claim_provider_loops(x12out::Output& x12, professional::ClaimState& claim,
                                const professional::DiscreteRendering& rendering) {
    const x12out::Guide& mode = x12.guide;
    if (!professional::flag_is_yes(claim, emc::fields::ca0::no_referring_provider))
        referring_provider_loop(x12, claim, "REFC");
    if (!professional::flag_is_yes(claim, emc::fields::ca0::no_second_referring_provider))
        referring_provider_loop(x12, claim, "RF2C");

    if (NM1_2310B(x12, claim, rendering)) {
        PRV_2310B(x12, claim);
        REF_2310B(x12, claim);
    }
    claim.line_loops.purchased_service_entity_type.clear();

    if (mode.is_4010()) {
        professional::ProviderEntry purchased_service;
        if (NM1_2310C(x12, claim, purchased_service)) REF_2310C(x12, claim, purchased_service);
    }

    if (const professional::ProviderEntry* facility = claim_provider(claim, "FACC");
        facility != nullptr && NM1_2310D_C(x12, claim, *facility)) {
        N3_2310D_C(x12, *facility);
        N4_2310D_C(x12, *facility);
        REF_2310D_C(x12, claim, *facility);
        PER_2310D_C(x12, claim);
    }

    if (mode.is_dental() && !professional::flag_is_yes(claim, emc::fields::ca0::no_assistant_surgeon)) {
        if (const professional::ProviderEntry* assistant = claim_provider(claim, "ASTC")) {
            NM1_2310D_AS(x12, claim, *assistant);
        }
    }

    if (!professional::flag_is_yes(claim, emc::fields::ca0::no_supervising_provider)) {
        if (const professional::ProviderEntry* supervising = claim_provider(claim, "SUPC");
            supervising != nullptr && NM1_2310E(x12, claim, *supervising)) {
            REF_2310E(x12, claim, *supervising);
        }
    }

    // Under 4010 these only forget the previous claim's locations.
    write_ambulance_pick_up_loop(x12, claim);
    write_ambulance_drop_off_loop(x12, claim);
}

}  // namespace claimloops
