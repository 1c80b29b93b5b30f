// HI segments of loop 2300: diagnoses, anesthesia procedures and condition codes.
#include "claimloops/claim_conditions.h"
#include "claimloops/field_tests.h"
#include "claimloops/record_search.h"
#include "emc/field_value.h"

namespace claimloops {

using x12out::ConverterContext;

namespace {

// One HI element: qualifier, component separator, code.
void append_code_element(x12out::SegmentBuffer& seg, std::string_view qualifier, std::string_view code) {
    seg.raw(qualifier);
    seg.component_separator();
    seg.element(code);
}

}  // namespace

size_t diagnosis_fields(const x12out::ModeFlags& mode, const segments::DiagnosisQualifiers& qualifiers,
                        std::array<DiagnosisField, 12>& out) {
    size_t count = 0;
    out[count++] = {65, qualifiers.principal_diagnosis};
    int last_field = 68;
    if (!mode.dental) last_field = mode.mode_4010 ? 72 : 76;
    for (int field = 66; field <= last_field; ++field) out[count++] = {field, qualifiers.other_diagnosis};
    return count;
}

segments::EarliestServiceDate claim_service_dates(ConverterContext& ctx) {
    segments::EarliestServiceDate earliest;
    emc::FieldValue date;
    bool line_without_date = false;
    int kept_line = ctx.claim.cursor(emc::FA0);
    for (int line = ctx.claim.first_row(emc::FA0); line != 0; line = ctx.claim.next_row_of_type(line)) {
        ctx.field(emc::FA0, line, 5, date);
        if (!segments::is_readable_service_date(date.view())) line_without_date = true;
        earliest.offer(date.view());
    }
    restore_cursor(ctx.claim, emc::FA0, kept_line);
    if (line_without_date || !earliest.found()) {
        ctx.field(emc::CA0, 0, 43, date);
        earliest.offer(date.view());
    }
    return earliest;
}

void HI_2300(ConverterContext& ctx) {
    ConverterContext::trace_label("HI_2300");
    if (ctx.mode.dental && ctx.mode.mode_4010) return;
    segments::DiagnosisCodeList code_list =
        segments::diagnosis_code_list(ctx.mode.mode_4010, claim_service_dates(ctx));
    std::array<DiagnosisField, 12> fields;
    size_t count = diagnosis_fields(ctx.mode, segments::diagnosis_qualifiers(code_list), fields);
    emc::FieldValue code;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("HI");
    for (size_t i = 0; i < count; ++i) {
        ctx.field(emc::EA0, 0, fields[i].ea0_field, code);
        if (!is_blank(code.view())) append_code_element(seg, fields[i].qualifier, code.view());
    }
    ctx.emit(1, 2);
}

void HI_2300_anesthesia(ConverterContext& ctx) {
    ConverterContext::trace_label("HI_2300_ANSTH");
    if (ctx.mode.dental || ctx.mode.mode_4010) return;
    emc::FieldValue code;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("HI");
    ctx.field(emc::EA0, 0, 77, code);
    if (!is_blank(code.view())) append_code_element(seg, "BP", code.view());
    ctx.field(emc::EA0, 0, 78, code);
    if (!is_blank(code.view())) append_code_element(seg, "BO", code.view());
    ctx.emit(1, 5);
}

void HI_2300_condition(ConverterContext& ctx) {
    ConverterContext::trace_label("HI_2300_COND");
    if (ctx.mode.dental || ctx.mode.mode_4010) return;
    emc::FieldValue code;
    ctx.field(emc::EA1, 0, 41, code);
    if (is_blank(code.view())) return;
    x12out::SegmentBuffer& seg = ctx.segment;
    seg.begin("HI");
    append_code_element(seg, "BG", code.view());
    for (int field = 42; field <= 52; ++field) {
        ctx.field(emc::EA1, 0, field, code);
        if (is_blank(code.view()) || begins_with(code.view(), "00")) continue;
        append_code_element(seg, "BG", code.view().substr(0, 20));
    }
    ctx.emit(1, 5);
}

}  // namespace claimloops
