// The order of a line's 2420 loops; each provider key is looked up once, so only the first
// entry with a key is used.
#include "claimloops/dental_hooks.h"
#include "lineloops/line_providers.h"

namespace lineloops {

using x12out::ConverterContext;
using x12out::ProviderEntry;

namespace {

const ProviderEntry* line_provider(const ConverterContext& ctx, std::string_view role_key) {
    int index = ctx.line_loops.line_providers.find(role_key);
    return index < 0 ? nullptr : &ctx.line_loops.line_providers.entry(index);
}

void referring_provider_loop(ConverterContext& ctx, std::string_view role_key) {
    const ProviderEntry* entry = line_provider(ctx, role_key);
    if (entry == nullptr || !NM1_2420F(ctx, *entry)) return;
    PRV_2420F(ctx, *entry);
    REF_2420F(ctx, *entry);
}

}  // namespace

void write_line_provider_loops(ConverterContext& ctx) {
    if (ctx.line_loops.discrete_rendering_found && NM1_2420A(ctx, true)) {
        PRV_2420A(ctx);
        REF_2420A(ctx);
    }
    if (const ProviderEntry* entry = line_provider(ctx, "PSSL"); entry != nullptr && NM1_2420B(ctx, *entry)) {
        REF_2420B(ctx, *entry);
    }
    if (const ProviderEntry* entry = line_provider(ctx, "FACL"); entry != nullptr && NM1_2420C(ctx, *entry)) {
        N3_2420C(ctx, *entry);
        N4_2420C(ctx, *entry);
        REF_2420C(ctx, *entry);
    }
    if (ctx.mode.dental) {
        if (const ProviderEntry* entry = line_provider(ctx, "ASTL")) claimloops::write_line_assistant_surgeon(ctx, *entry);
    }
    if (const ProviderEntry* entry = line_provider(ctx, "SUPL"); entry != nullptr && NM1_2420D(ctx, *entry)) {
        REF_2420D(ctx, *entry);
    }
    if (const ProviderEntry* entry = line_provider(ctx, "ORDL"); entry != nullptr && NM1_2420E(ctx, *entry)) {
        N3_2420E(ctx, *entry);
        N4_2420E(ctx, *entry);
        REF_2420E(ctx, *entry);
        PER_2420E(ctx);
    }
    referring_provider_loop(ctx, "REFL");
    referring_provider_loop(ctx, "RF2L");
    if (!ctx.mode.mode_4010) {
        if (NM1_2420G(ctx)) N3_N4_2420G(ctx);
        if (NM1_2420H(ctx)) N3_N4_2420H(ctx);
    }
}

}  // namespace lineloops
