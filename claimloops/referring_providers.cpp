// Loop 2310A: the referring providers ("REFC" and "RF2C") with their taxonomy and
// references.
#include "claimloops/claim_providers.h"
#include "claimloops/field_tests.h"
#include "claimloops/provider_name_segments.h"
#include "claimloops/provider_references.h"

namespace claimloops {

namespace {
emc::ProviderIdentity& referring_record(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    return ctx.provider_identities[entry.role_key == "REFC" ? kReferringRecord : kSecondReferringRecord];
}
}  // namespace

bool NM1_2310A(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    x12out::ConverterContext::trace_label("NM1_2310A");
    if (entry_name_blank(entry)) return false;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element(ctx.mode.mode_4010 ? entry.entity_type.view() : std::string_view("1"), 1);
    append_provider_name_elements(ctx, entry);
    ctx.emit(1, 0);
    record_provider_entry(referring_record(ctx, entry), entry);
    return true;
}

void PRV_2310A(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    if (!ctx.mode.mode_4010 && !ctx.mode.dental) return;
    for (const x12out::ProviderEntry::Identifier& slot : entry.secondaries) {
        if (slot.identifier.empty()) return;
        if (slot.qualifier != "ZZ" && slot.qualifier != "PXC") continue;
        x12out::SegmentBuffer& seg = ctx.segment;
        seg.begin("PRV");
        seg.element("RF");
        seg.element(ctx.mode.mode_4010 ? "ZZ" : "PXC");
        seg.element_cut(slot.identifier.view(), guide_width(ctx.mode, 30, 50));
        ctx.emit(1, 0);
        return;
    }
}

void REF_2310A(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    const x12out::ModeFlags& mode = ctx.mode;
    std::string_view also_skipped;
    if (mode.dental && mode.mode_4010) also_skipped = "|1G|";
    if (!mode.mode_4010) also_skipped = "|EI|SY|";
    ProviderReferenceRules rules{"REF_2310A",       mode.mode_4010 ? 5 : 3, "1G", "|24|34|XX|ZZ|PXC|",
                                 also_skipped,      guide_width(mode, 30, 50), false};
    write_provider_references(ctx, entry, rules, &referring_record(ctx, entry));
}

}  // namespace claimloops
