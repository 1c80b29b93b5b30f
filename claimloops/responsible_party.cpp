// Name and address of the responsible party (CB0 record).
#include "claimloops/responsible_party.h"

#include "claimloops/address_segments.h"
#include "claimloops/text_tests.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

bool NM1_2010BC(ConverterContext& ctx) {
    ConverterContext::trace_label("NM1_2010BC");
    if (!ctx.mode.mode_4010 || ctx.mode.dental) return false;
    emc::FieldValue last, first, middle;
    ctx.field(emc::CB0, 0, 4, last);
    if (is_blank(last.view())) return false;
    ctx.field(emc::CB0, 0, 5, first);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("NM1");
    seg.element("QD");
    if (!is_blank(first.view())) {
        ctx.field(emc::CB0, 0, 6, middle);
        seg.element("1");
        seg.element_cut(last.view(), 35);
        seg.element_cut(first.view(), 25);
        seg.element(middle.view(), 25);
    } else {
        seg.element("2");
        seg.element_cut(last.view(), 35);
    }
    return ctx.emit(1, 0);
}

void N3_2010BC(ConverterContext& ctx) {
    ConverterContext::trace_label("N3_2010BC");
    emc::FieldValue line1, line2;
    ctx.field(emc::CB0, 0, 7, line1);
    ctx.field(emc::CB0, 0, 8, line2);
    append_n3(ctx.segment, line1.view(), line2.view());
    ctx.emit(1, 4);
}

void N4_2010BC(ConverterContext& ctx) {
    ConverterContext::trace_label("N4_2010BC");
    emc::FieldValue city, state, zip, country;
    ctx.field(emc::CB0, 0, 9, city);
    ctx.field(emc::CB0, 0, 10, state);
    ctx.field(emc::CB0, 0, 11, zip);
    ctx.field(emc::CB0, 0, 14, country);
    append_n4(ctx.segment, city.view(), state.view(), zip.view(), country.view());
    ctx.emit(1, 4);
}

void write_responsible_party_loop(ConverterContext& ctx) {
    if (!NM1_2010BC(ctx)) return;
    N3_2010BC(ctx);
    N4_2010BC(ctx);
}

}  // namespace claimloops
