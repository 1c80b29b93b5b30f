// HL and PRV of the billing provider level.
#include "claimloops/billing_provider_hierarchy.h"

#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

void HL_2000A(ConverterContext& ctx) {
    ConverterContext::trace_label("HL_2000A");
    ++ctx.hl_counter;
    ctx.hl.billing_provider = ctx.hl_counter;
    ctx.hl.subscriber = 0;
    ctx.hl.patient = 0;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("HL");
    seg.elementf("%d", ctx.hl_counter);
    seg.empty_element();
    seg.element("20");
    seg.element("1");
    ctx.emit(1, 0);
}

void PRV_2000A(ConverterContext& ctx) {
    ConverterContext::trace_label("PRV_2000A");
    emc::FieldValue kind, report_for_group, hint, taxonomy;
    ctx.field(emc::BA0, 0, 31, kind);
    ctx.field(emc::BA0, 0, 53, report_for_group);
    if (kind.at(0) == 'G' && report_for_group.at(0) != 'Y') return;
    ctx.field(emc::BA0, 0, 50, hint);
    ctx.field(emc::BA0, 0, 30, taxonomy);
    bool mode_4010 = ctx.mode.mode_4010;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("PRV");
    seg.element(mode_4010 && hint.view() == "PT" ? "PT" : "BI");
    seg.element(mode_4010 ? "ZZ" : "PXC");
    seg.element_cut(taxonomy.view(), mode_4010 ? 30 : 50);
    // "PRV*BI*PXC" is 10 characters: a PRV without taxonomy code is not written.
    ctx.emit(1, 10);
}

}  // namespace claimloops
