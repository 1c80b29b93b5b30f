// SV3 and TOO of a dental service line, and where they join the line loop.
#include "claimloops/dental_segments.h"
#include "claimloops/diagnosis_pointers.h"
#include "claimloops/field_tests.h"
#include "emc/field_value.h"
#include "emc/text_helpers.h"

namespace claimloops {

using x12out::ConverterContext;

std::string_view oral_cavity_code(std::string_view designation) {
    if (designation == "FM") return "00";
    if (designation == "UR") return "10";
    if (designation == "UL") return "20";
    if (designation == "LL") return "30";
    if (designation == "LR") return "40";
    return designation;
}

namespace {

// SV301: "AD", the procedure code, the modifiers while present and, under 5010, the
// line description as the seventh component.
void append_dental_procedure(ConverterContext& ctx) {
    emc::FieldValue code, modifier, description;
    ctx.field(emc::FA0, 0, 78, code);
    if (is_blank(code.view())) ctx.field(emc::FA0, 0, 9, code);
    x12out::SegmentBuffer& seg = ctx.segment;
    if (is_blank(code.view())) {
        seg.empty_element();
        return;
    }
    seg.raw("AD");
    seg.component_separator();
    seg.raw(code.view());
    int components = 2;
    for (int field : {10, 11, 12, 36}) {
        ctx.field(emc::FA0, 0, field, modifier);
        if (is_blank(modifier.view())) break;
        seg.component_separator();
        seg.raw(modifier.view());
        ++components;
    }
    if (!ctx.mode.mode_4010) {
        ctx.field(emc::FB0, 0, 68, description);
        if (!is_blank(description.view())) {
            for (; components < 7; ++components) seg.component_separator();
            seg.raw(description.view().substr(0, 80));
        }
    }
    seg.element_separator();
}

// SV304: up to five oral cavity designations, blank ones skipped.
void append_oral_cavities(ConverterContext& ctx) {
    emc::FieldValue designation;
    x12out::SegmentBuffer& seg = ctx.segment;
    bool first = true;
    for (int field : {62, 65, 66, 67, 68}) {
        ctx.field(emc::FD0, 0, field, designation);
        if (is_blank(designation.view())) continue;
        if (!first) seg.component_separator();
        seg.raw(oral_cavity_code(designation.view()));
        first = false;
    }
    seg.element_separator();
}

}  // namespace

void SV3_2400(ConverterContext& ctx) {
    ConverterContext::trace_label("SV3_2400");
    const x12out::ModeFlags& mode = ctx.mode;
    emc::FieldValue charge, place, prosthesis, count;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("SV3");
    append_dental_procedure(ctx);
    ctx.field(emc::FA0, 0, 87, charge);
    seg.element(emc::signed_number_to_decimal(charge.view(), 2));
    ctx.field(emc::FA0, 0, 7, place);
    seg.element(place.view() != ctx.claim_state.place_of_service.view() ? place.view() : std::string_view());
    append_oral_cavities(ctx);
    ctx.field(emc::FD0, 0, 13, prosthesis);
    seg.element(prosthesis.view());
    ctx.field(emc::FA0, 0, 84, count);
    std::string procedure_count = emc::signed_number_to_decimal(count.view(), 2);
    seg.element(!mode.mode_4010 && procedure_count == "0" ? std::string_view() : std::string_view(procedure_count));
    if (!mode.mode_4010) {
        for (int element = 7; element <= 10; ++element) seg.empty_element();
        append_diagnosis_pointers(ctx);
    }
    ctx.emit(1, 0);
}

void TOO_2400(ConverterContext& ctx, std::string_view tooth_number, std::string_view surfaces) {
    ConverterContext::trace_label("TOO_2400");
    std::string_view tooth = emc::skip_leading_zeros(tooth_number);
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("TOO");
    seg.element(tooth.empty() ? "" : "JP");
    seg.element(tooth);
    for (size_t i = 0; i < surfaces.size() && i < 5 && !emc::is_blank_char(surfaces[i]); ++i) {
        if (i > 0) seg.component_separator();
        seg.raw(surfaces.substr(i, 1));
    }
    seg.element_separator();
    ctx.emit(1, 6);
}

void write_sv3_and_teeth(ConverterContext& ctx) {
    SV3_2400(ctx);
    emc::FieldValue tooth, surfaces;
    for (int field = 5; field <= 11; field += 2) {
        ctx.field(emc::FD0, 0, field, tooth);
        ctx.field(emc::FD0, 0, field + 1, surfaces);
        TOO_2400(ctx, tooth.view(), surfaces.view());
    }
}

}  // namespace claimloops
