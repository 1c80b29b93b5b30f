// LX, SV1 and SV5 of a service line, and PS1 (purchased service).
#include <cstdio>

#include "claimloops/diagnosis_pointers.h"
#include "claimloops/field_tests.h"
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "emc/trace_switches.h"
#include "lineloops/service_line.h"

namespace lineloops {

using x12out::ConverterContext;

namespace {

// SV101: qualifier, procedure code, the modifiers up to the first empty one and, outside
// 4010 mode, the description as the seventh component. Empty without a procedure code.
void append_procedure_composite(ConverterContext& ctx, std::string_view procedure_code, emc::FieldValue& value) {
    x12out::SegmentBuffer& seg = ctx.segment;
    if (procedure_code.empty()) {
        seg.empty_element();
        return;
    }
    emc::FieldValue& qualifier = value;
    ctx.field(emc::FA0, 0, 79, qualifier);
    std::string_view written_qualifier = qualifier.view();
    if (written_qualifier.empty()) written_qualifier = "HC";
    else if (written_qualifier == "ZZ" && !ctx.mode.mode_4010) written_qualifier = "ER";
    seg.raw(written_qualifier);
    seg.component_separator();
    seg.raw(procedure_code);

    int modifiers = 0;
    emc::FieldValue& modifier = value;
    for (int field : {10, 11, 12, 36}) {
        ctx.field(emc::FA0, 0, field, modifier);
        if (modifier.empty()) break;
        seg.component_separator();
        seg.raw(modifier.view());
        ++modifiers;
    }
    emc::FieldValue& description = value;
    ctx.field(emc::FB0, 0, 68, description);
    if (!description.empty() && !ctx.mode.mode_4010) {
        for (int missing = modifiers; missing < 4; ++missing) seg.component_separator();
        seg.component_separator();
        seg.raw(description.view().substr(0, 80));
    }
    seg.element_separator();
}

// "Y" when the field begins with the character, else empty.
std::string_view indicator(ConverterContext& ctx, int type, int field, char yes, std::string_view written,
                           emc::FieldValue& value) {
    ctx.field(type, 0, field, value);
    return value.at(0) == yes ? written : std::string_view();
}

}  // namespace

void LX_2400(ConverterContext& ctx) {
    if constexpr (emc::kTraceEnabled) {
        char label[40];
        std::snprintf(label, sizeof label, "LX_2400 - Line # %d", ctx.line_number);
        ConverterContext::trace_label(label);
    }
    ctx.segment.begin("LX");
    ctx.segment.elementf("%d", ctx.line_number);
    ctx.emit(1, 2);
}

void SV1_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("SV1_2400");
    if (ctx.mode.dental) return;
    const x12out::ModeFlags& mode = ctx.mode;
    emc::FieldValue value;
    ctx.field(emc::FA0, 0, 78, value);
    if (value.empty()) ctx.field(emc::FA0, 0, 9, value);
    ctx.line_loops.procedure_code = value.view();

    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("SV1");
    append_procedure_composite(ctx, ctx.line_loops.procedure_code.view(), value);

    ctx.field(emc::FA0, 0, 87, value);
    seg.element(emc::signed_number_to_decimal(value.view(), 2));

    ctx.field(emc::FA0, 0, 19, value);
    if (!value.empty() && value.view() != "0000") {
        seg.element("MJ");
        seg.element(emc::signed_number_to_decimal(value.view(), 0));
    } else {
        ctx.field(emc::FA0, 0, 80, value);
        std::string_view basis = value.view();
        if (basis.empty() || (basis == "F2" && !mode.mode_4010)) basis = "UN";
        seg.element(basis);
        ctx.field(emc::FA0, 0, 84, value);
        seg.element(emc::signed_number_to_decimal(value.view(), 2));
    }

    ctx.field(emc::FA0, 0, 7, value);
    seg.element(value.view() != ctx.claim_state.place_of_service.view() ? value.view() : std::string_view());
    ctx.field(emc::FA0, 0, 8, value);
    seg.element(value.view());
    claimloops::append_diagnosis_pointers(ctx);  // SV107
    seg.empty_element();                                           // SV108
    seg.element(indicator(ctx, emc::FA0, 20, 'Y', "Y", value));    // SV109 emergency
    seg.empty_element();                                           // SV110
    seg.element(indicator(ctx, emc::FB0, 22, 'Y', "Y", value));    // SV111 EPSDT
    seg.element(indicator(ctx, emc::FB0, 23, 'Y', "Y", value));    // SV112 family planning
    seg.empty_element();                                           // SV113
    seg.empty_element();                                           // SV114
    seg.element(indicator(ctx, emc::FB0, 21, '0', "0", value));    // SV115 copay status
    ctx.emit(1, 0);
}

void SV5_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("SV5_2400");
    emc::FieldValue value;
    ctx.field(emc::FB0, 0, 44, value);
    std::string days = emc::signed_number_to_decimal(value.view(), 0);
    if (days.empty() || days == "0") return;

    // In 4010 mode a zero price is left empty.
    auto price = [&](int field) {
        ctx.field(emc::FB0, 0, field, value);
        std::string amount = emc::signed_number_to_decimal(value.view(), 2);
        if (ctx.mode.mode_4010 && claimloops::begins_with(amount, "0")) amount.clear();
        return amount;
    };
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("SV5");
    seg.raw("HC");
    seg.component_separator();
    seg.element(ctx.line_loops.procedure_code.view());
    seg.element("DA");
    seg.element(days);
    seg.element(price(46));
    seg.element(price(45));
    ctx.field(emc::FB0, 0, 47, value);
    seg.element(value.at(0) == '0' ? std::string_view() : value.view());
    ctx.emit(1, 0);
}

bool PS1_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("PS1_2400");
    if (ctx.mode.dental) return false;
    emc::FieldValue identifier, charge;
    ctx.field(emc::FB0, 0, 75, identifier);
    if (identifier.empty()) return false;
    ctx.field(emc::FB0, 0, 69, charge);
    ctx.segment.begin("PS1");
    ctx.segment.element(identifier.view());
    ctx.segment.element(emc::signed_number_to_decimal(charge.view(), 2));
    ctx.emit(1, 0);
    return true;
}

}  // namespace lineloops
