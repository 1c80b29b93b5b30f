// The order of a line's 2420 loops; each provider key is looked up once, so only the first
// entry with a key is used.
#include "lineloops/dental_line_segments.h"
#include "lineloops/line_providers.h"

namespace lineloops {

using professional::ProviderEntry;

namespace {

const segments::ProviderEntry* line_provider(const professional::ClaimState& claim, std::string_view role_key) {
    int index = claim.line_loops.line_providers.find(role_key);
    return index < 0 ? nullptr : &claim.line_loops.line_providers.entry(index);
}

void referring_provider_loop(x12out::Output& x12, professional::ClaimState& claim, std::string_view role_key) {
    const segments::ProviderEntry* entry = line_provider(claim, role_key);
    if (entry == nullptr || !NM1_2420F(x12, claim, *entry)) return;
    PRV_2420F(x12, *entry);
    REF_2420F(x12, *entry);
}

}  // namespace

void write_line_provider_loops(x12out::Output& x12, professional::ClaimState& claim) {
    if (claim.line_loops.discrete_rendering.found && NM1_2420A(x12, claim, true)) {
        PRV_2420A(x12, claim);
        REF_2420A(x12, claim);
    }
    if (const segments::ProviderEntry* entry = line_provider(claim, "PSSL");
        entry != nullptr && NM1_2420B(x12, claim, *entry)) {
        REF_2420B(x12, *entry);
    }
    if (const segments::ProviderEntry* entry = line_provider(claim, "FACL");
        entry != nullptr && NM1_2420C(x12, claim, *entry)) {
        N3_2420C(x12, *entry);
        N4_2420C(x12, *entry);
        REF_2420C(x12, *entry);
    }
    if (x12.guide.is_dental()) {
        if (const segments::ProviderEntry* entry = line_provider(claim, "ASTL")) NM1_2420B_AS(x12, claim, *entry);
    }
    if (const segments::ProviderEntry* entry = line_provider(claim, "SUPL");
        entry != nullptr && NM1_2420D(x12, claim, *entry)) {
        REF_2420D(x12, *entry);
    }
    if (const segments::ProviderEntry* entry = line_provider(claim, "ORDL");
        entry != nullptr && NM1_2420E(x12, claim, *entry)) {
        N3_2420E(x12, *entry);
        N4_2420E(x12, *entry);
        REF_2420E(x12, *entry);
        PER_2420E(x12, claim);
    }
    referring_provider_loop(x12, claim, "REFL");
    referring_provider_loop(x12, claim, "RF2L");
    if (!x12.guide.is_4010()) {
        if (NM1_2420G(x12, claim)) N3_N4_2420G(x12, claim);
        if (NM1_2420H(x12, claim)) N3_N4_2420H(x12, claim);
    }
}

}  // namespace lineloops
