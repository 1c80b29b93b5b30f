// The claim's supervising provider ("SUPC"): loop 2310E under 4010, 2310D under 5010,
// kept in identity record 7.
#include "claimloops/claim_providers.h"
#include "claimloops/field_tests.h"
#include "claimloops/provider_name_segments.h"
#include "claimloops/provider_references.h"

namespace claimloops {

bool NM1_2310E(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    if (ctx.mode.mode_4010 && ctx.mode.dental) return false;
    // Only a person supervises: an entry without first name is not written.
    if (entry_name_blank(entry) || is_blank(entry.first_name.view())) return false;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element(entry.entity_code.view(), 3);
    seg.element("1");
    append_provider_name_elements(ctx, entry);
    ctx.emit(1, 0);
    record_provider_entry(ctx.provider_identities[kSupervisingRecord], entry);
    return true;
}

void REF_2310E(x12out::ConverterContext& ctx, const x12out::ProviderEntry& entry) {
    const x12out::ModeFlags& mode = ctx.mode;
    ProviderReferenceRules rules{"REF_2310E", 5, "1G", "|24|34|XX|", mode.mode_4010 ? "" : "|EI|SY|",
                                 guide_width(mode, 30, 50), false};
    write_provider_references(ctx, entry, rules, &ctx.provider_identities[kSupervisingRecord]);
}

}  // namespace claimloops
