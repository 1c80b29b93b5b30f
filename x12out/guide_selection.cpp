// Guide selection from the claim's header records and the envelope breaks it causes.
#include "x12out/guide_selection.h"

#include "x12out/envelope_writers.h"

namespace x12out {

namespace {
constexpr std::string_view kDentalBatch = "200";
constexpr std::string_view kGroupOpenAbove = "0001  ";
}  // namespace

void select_guide(ConverterContext& ctx) {
    ModeFlags& mode = ctx.mode;
    emc::FieldValue value;

    ctx.field(emc::BA0, 0, 3, value);
    if (!value.empty()) {
        bool dental = value.view() == kDentalBatch;
        if (dental != mode.dental && ctx.loop.above(kGroupOpenAbove)) ctx.breaks.new_group = true;
        mode.dental = dental;
    }

    ctx.field(emc::AA0, 0, 50, value);
    std::string_view version = value.view();
    if (!ctx.previous_x12_version.empty() && version != ctx.previous_x12_version.view()) {
        ctx.breaks.new_group = true;
        if (version.substr(0, 6) != ctx.previous_x12_version.view().substr(0, 6)) ctx.breaks.new_interchange = true;
    }
    ctx.previous_x12_version = version;

    if (value.at(6) == 'D') {
        mode.test_marker = "D";
        mode.addenda_code = value.slice(7, 3);
    } else {
        mode.test_marker.clear();
        mode.addenda_code = value.slice(6, 3);
    }

    bool is_5010 = version.substr(0, 6) == "005010";
    mode.mode_4010 = !is_5010;
    mode.base_5010 = is_5010 && mode.addenda_code.empty();
    mode.a1_5010 = is_5010 && mode.addenda_code == "A1";
    mode.other_addenda_5010 = is_5010 && !mode.base_5010 && !mode.a1_5010;
    if (is_5010) {
        mode.guide_identifier = mode.dental ? "005010X224" : "005010X222";
    } else {
        mode.guide_identifier = mode.dental ? "004010X097" : "004010X098";
    }
    ctx.apply_guide_to_input();
}

void close_open_envelopes(ConverterContext& ctx, bool transaction, bool group, bool interchange) {
    if (transaction && ctx.loop.above("0011  ")) SE_0000(ctx);
    if (group && ctx.loop.above("0001  ")) GE_0000(ctx);
    if (interchange && ctx.loop.above("0000  ")) IEA_0000(ctx);
}

void batch_control(ConverterContext& ctx) {
    emc::FieldValue value;
    ctx.field(emc::AA0, 0, 48, value);
    if (ctx.loop.above(kGroupOpenAbove) && value.at(0) == 'Y') ctx.breaks.new_interchange = true;
    // The request acts at most once for each file header.
    ctx.claim.consume_last_field();

    if (ctx.breaks.new_interchange) {
        close_open_envelopes(ctx, true, true, true);
        ctx.loop.set("0000  ");
    } else if (ctx.breaks.new_group) {
        close_open_envelopes(ctx, true, true, false);
        if (ctx.loop.above("0001  ")) ctx.loop.set("0001  ");
    } else if (ctx.breaks.new_transaction) {
        close_open_envelopes(ctx, true, false, false);
        if (ctx.loop.above("0011  ")) ctx.loop.set("0011  ");
    }
    ctx.breaks.clear();
}

}  // namespace x12out
