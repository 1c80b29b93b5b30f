// PWK, CN1 and the claim amounts of loop 2300.
#include <string>

#include "claimloops/claim_information.h"
#include "claimloops/contract_information.h"
#include "claimloops/field_tests.h"
#include "claimloops/reference_writers.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

namespace {

// An amount field as the AMT writer takes it: "Z" for an explicit zero, otherwise the
// number with 2 implied decimals.
std::string amount_for_writer(std::string_view field) {
    if (begins_with(field, "Z")) return "Z";
    return emc::signed_number_to_decimal(field, 2);
}

}  // namespace

void PWK_2300(ConverterContext& ctx) {
    emc::FieldValue kind, value;
    for (int row = ctx.claim.move_cursor(emc::EA6, emc::ClaimTable::kFirst); row != 0;
         row = ctx.claim.move_cursor(emc::EA6, emc::ClaimTable::kNext)) {
        ctx.field(emc::EA6, row, 4, kind);
        if (kind.view() != "PWK") continue;
        ConverterContext::trace_label("PWK_2300");
        x12out::SegmentBuffer& seg = ctx.segment;
        seg.begin("PWK");
        ctx.field(emc::EA6, row, 5, value);
        seg.element(value.view(), 2);
        ctx.field(emc::EA6, row, 6, value);
        seg.element(value.view(), 2);
        seg.empty_element();
        seg.empty_element();
        emc::FieldValue attachment;
        ctx.field(emc::EA6, row, 9, attachment);
        if (!is_blank(attachment.view())) {
            ctx.field(emc::EA6, row, 7, value);
            seg.element(is_blank(value.view()) ? std::string_view("AC") : value.view(), 2);
            seg.element(attachment.view(), 80);
        }
        ctx.emit(1, 7);
    }
}

void CN1_2300(ConverterContext& ctx) {
    if (ctx.mode.dental && ctx.mode.mode_4010) return;
    emc::FieldValue value;
    ctx.field(emc::CA0, 0, 33, value);
    if (is_blank(value.slice(0, 1))) return;
    write_contract_information(ctx, emc::CA0, 33);
}

void AMT_2300_claim_amounts(ConverterContext& ctx) {
    emc::FieldValue value;
    ctx.field(emc::XA0, 0, 25, value);
    if (is_blank(value.view())) ctx.field(emc::XA0, 0, 19, value);
    AMT_2300(ctx, "F5", amount_for_writer(value.view()));
    if (!ctx.mode.dental && ctx.mode.mode_4010) {
        ctx.field(emc::EA0, 0, 56, value);
        AMT_2300(ctx, "NE", amount_for_writer(value.view()));
    }
}

}  // namespace claimloops
