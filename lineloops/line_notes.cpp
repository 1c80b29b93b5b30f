// PWK, K3 and NTE of a service line, from the line's JA6 records of each kind, found
// through the claim table's index of the records under the line.
#include "emc/field_value.h"
#include "lineloops/service_line.h"
#include "x12out/child_records.h"

namespace lineloops {

using x12out::ConverterContext;

namespace {

// Calls write(row) for the line's JA6 records of the kind, in order, at most limit times;
// a record counts whether or not its segment was written.
template <typename Write>
void for_each_line_note(ConverterContext& ctx, std::string_view kind, int limit, Write write) {
    emc::FieldValue value;
    int visited = 0;
    x12out::for_each_child(ctx.claim, ctx.claim.cursor(emc::FA0), emc::JA6, [&](int row) {
        if (visited >= limit) return false;
        ctx.field(emc::JA6, row, 5, value);
        if (value.view() != kind) return true;
        ++visited;
        write(row);
        return true;
    });
}

}  // namespace

void PWK_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("PWK_2400");
    if (ctx.mode.dental) return;
    emc::FieldValue value, control_number;
    for_each_line_note(ctx, "PWK", ctx.mode.mode_4010 ? 1 : 11, [&](int row) {
        x12out::SegmentBuffer& seg = ctx.segment;
        seg.begin("PWK");
        ctx.field(emc::JA6, row, 6, value);
        seg.element(value.view(), 2);
        ctx.field(emc::JA6, row, 7, value);
        seg.element(value.view(), 2);
        seg.empty_element();
        seg.empty_element();
        ctx.field(emc::JA6, row, 10, control_number);
        if (!control_number.empty()) {
            ctx.field(emc::JA6, row, 8, value);
            seg.element(value.empty() ? std::string_view("AC") : value.view(), 2);
            seg.element(control_number.view(), 80);
        }
        // "PWK*" and a report type alone, or a transmission code alone, is too little.
        ctx.emit(1, 7);
    });
}

void K3_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("K3_2400");
    if (ctx.mode.mode_4010 && ctx.mode.dental) return;
    emc::FieldValue text;
    for_each_line_note(ctx, "K3", 10, [&](int row) {
        ctx.field(emc::JA6, row, 10, text);
        ctx.segment.begin("K3");
        ctx.segment.element(text.view(), 80);
        // "K3" and its separator: any text of its own is written.
        ctx.emit(1, 3);
    });
}

void NTE_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("NTE_2400");
    if (ctx.mode.dental && !ctx.mode.mode_4010) return;
    emc::FieldValue reference, text;
    for_each_line_note(ctx, "NTE", ctx.mode.dental ? 10 : 1, [&](int row) {
        ctx.field(emc::JA6, row, 9, reference);
        ctx.field(emc::JA6, row, 10, text);
        ctx.segment.begin("NTE");
        ctx.segment.element(reference.view(), 3);
        ctx.segment.element(text.view(), 80);
        ctx.emit(1, 7);
    });
}

}  // namespace lineloops
