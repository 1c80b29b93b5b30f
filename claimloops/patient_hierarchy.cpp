// HL and PAT of the patient level.
#include "claimloops/patient_loops.h"

#include "claimloops/patient_weight.h"
#include "claimloops/text_tests.h"
#include "emc/field_value.h"
#include "x12out/code_lists.h"

namespace claimloops {

using x12out::ConverterContext;

void HL_2000C(ConverterContext& ctx) {
    ConverterContext::trace_label("HL_2000C");
    if (ctx.claim_state.subscriber.patient_is_subscriber) return;
    ++ctx.hl_counter;
    ctx.hl.patient = ctx.hl_counter;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("HL");
    seg.elementf("%d", ctx.hl.patient);
    seg.elementf("%d", ctx.hl.subscriber);
    seg.element("23");
    seg.element("0");
    ctx.emit(1, 0);
}

void PAT_2000C(ConverterContext& ctx) {
    ConverterContext::trace_label("PAT_2000C");
    if (ctx.claim_state.subscriber.patient_is_subscriber) return;
    std::string relationship = x12out::normalize_relationship_code(
        ctx.claim_state.subscriber.relationship_code.view(), ctx.mode.dental, ctx.mode.mode_4010);
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("PAT");
    seg.element(relationship);
    seg.empty_element();
    seg.empty_element();
    if (!ctx.mode.dental) {
        seg.empty_element();
        append_patient_condition_elements(ctx);
    } else if (ctx.mode.mode_4010) {
        ctx.field(emc::CA0, 0, 18, value);
        seg.element(value.view());
    }
    ctx.emit(1, 5);
}

void write_patient_hierarchy(ConverterContext& ctx) {
    HL_2000C(ctx);
    PAT_2000C(ctx);
}

}  // namespace claimloops
