// QTY, MEA and CN1 of a service line: counts, test results and contract information.
#include "claimloops/contract_information.h"
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/service_line.h"

namespace lineloops {

using x12out::ConverterContext;

namespace {

// QTY with a converted count; written when the count is not excluded.
void quantity(ConverterContext& ctx, std::string_view qualifier, std::string_view count) {
    ctx.segment.begin("QTY");
    ctx.segment.element(qualifier);
    ctx.segment.element(count);
    ctx.emit(1, 7);
}

struct Measurement {
    std::string_view category, code;
    int type, field, implied_decimals;
    bool only_4010;
};

constexpr Measurement kMeasurements[] = {
    {"TR", "R1", emc::FA0, 42, 1, false},  {"TR", "R2", emc::FA0, 83, 1, false},
    {"OG", "R3", emc::FA0, 45, 0, false},  {"TR", "R4", emc::FA0, 47, 1, false},
    {"TR", "GRA", emc::GX0, 17, 1, true},  {"TR", "ZO", emc::GX0, 18, 1, true},
    {"TR", "HT", emc::GU0, 16, 0, false},
};

}  // namespace

void QTY_2400(ConverterContext& ctx) {
    if (ctx.mode.dental) return;
    emc::FieldValue value;
    if (ctx.claim_state.ambulance_row != 0) {
        ctx.field(emc::GA0, 0, 40, value);
        std::string patients = emc::signed_number_to_decimal(value.view(), 0);
        if (!patients.empty() && patients != "0" && patients != "1") quantity(ctx, "PT", patients);
    }
    ctx.field(emc::FB0, 0, 74, value);
    std::string units = emc::signed_number_to_decimal(value.view(), 3);
    if (!units.empty() && units != "0") quantity(ctx, "FL", units);
}

void MEA_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("MEA_2400 ");
    emc::FieldValue value;
    for (const Measurement& row : kMeasurements) {
        if (row.only_4010 && !ctx.mode.mode_4010) continue;
        ctx.field(row.type, 0, row.field, value);
        std::string result = emc::signed_number_to_decimal(value.view(), row.implied_decimals);
        if (result.empty() || result[0] == '0') continue;
        ctx.segment.begin("MEA");
        ctx.segment.element(row.category);
        ctx.segment.element(row.code);
        ctx.segment.element(result);
        ctx.emit(1, 0);
    }
}

void CN1_2400(ConverterContext& ctx) {
    if (ctx.mode.mode_4010 && ctx.mode.dental) return;
    emc::FieldValue value;
    ctx.field(emc::FB1, 0, 29, value);
    if (value.empty()) return;
    claimloops::write_contract_information(ctx, emc::FB1, 29);
}

}  // namespace lineloops
