// HI segments of loop 2300: diagnoses, anesthesia procedures and condition codes.
#include "claimloops/claim_conditions.h"
#include "emc/field_value.h"
#include "professional/record_search.h"
#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace claimloops {

namespace {

// One HI element: qualifier, component separator, code.
void append_code_element(x12out::SegmentBuffer& seg, std::string_view qualifier, std::string_view code) {
    seg.raw(qualifier);
    seg.component_separator();
    seg.element(code);
}

}  // namespace

size_t diagnosis_fields(const x12out::Guide& mode, const segments::DiagnosisQualifiers& qualifiers,
                        std::array<DiagnosisField, 12>& out) {
    size_t count = 0;
    out[count++] = {emc::fields::ea0::principal_diagnosis, qualifiers.principal_diagnosis};
    int others = 3;
    if (!mode.is_dental()) others = mode.is_4010() ? 7 : 11;
    for (int k = 0; k < others; ++k)
        out[count++] = {emc::fields::ea0::diagnosis_2.shifted(k), qualifiers.other_diagnosis};
    return count;
}

segments::EarliestServiceDate claim_service_dates(professional::ClaimState& claim) {
    segments::EarliestServiceDate earliest;
    emc::FieldValue date;
    bool line_without_date = false;
    int kept_line = claim.records.cursor(emc::FA0);
    for (int line = claim.records.first_row(emc::FA0); line != 0; line = claim.records.next_row_of_type(line)) {
        claim.field(emc::fields::fa0::line_from_date, line, date);
        if (!x12out::is_calendar_date(date.view())) line_without_date = true;
        earliest.offer(date.view());
    }
    professional::restore_cursor(claim.records, emc::FA0, kept_line);
    if (line_without_date || !earliest.found()) {
        claim.field(emc::fields::ca0::dental_period_start, date);
        earliest.offer(date.view());
    }
    return earliest;
}

void HI_2300(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("HI_2300");
    if (x12.guide.is_dental() && x12.guide.is_4010()) return;
    segments::DiagnosisCodeList code_list =
        segments::diagnosis_code_list(x12.guide.is_4010(), claim_service_dates(claim));
    std::array<DiagnosisField, 12> fields;
    size_t count = diagnosis_fields(x12.guide, segments::diagnosis_qualifiers(code_list), fields);
    emc::FieldValue code;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("HI");
    for (size_t i = 0; i < count; ++i) {
        claim.field(fields[i].field, code);
        if (!segments::is_blank(code.view())) append_code_element(seg, fields[i].qualifier, code.view());
    }
    x12.emit(1, 2);
}

void HI_2300_anesthesia(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("HI_2300_ANSTH");
    if (x12.guide.is_dental() || x12.guide.is_4010()) return;
    emc::FieldValue code;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("HI");
    claim.field(emc::fields::ea0::anesthesia_principal_procedure, code);
    if (!segments::is_blank(code.view())) append_code_element(seg, "BP", code.view());
    claim.field(emc::fields::ea0::anesthesia_other_procedure, code);
    if (!segments::is_blank(code.view())) append_code_element(seg, "BO", code.view());
    x12.emit(1, 5);
}

void HI_2300_condition(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("HI_2300_COND");
    if (x12.guide.is_dental() || x12.guide.is_4010()) return;
    emc::FieldValue code;
    claim.field(emc::fields::ea1::condition_code_1, code);
    if (segments::is_blank(code.view())) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("HI");
    append_code_element(seg, "BG", code.view());
    for (int k = 1; k < 12; ++k) {
        claim.field(emc::fields::ea1::condition_code_1.shifted(k), code);
        if (segments::is_blank(code.view()) || segments::begins_with(code.view(), "00")) continue;
        append_code_element(seg, "BG", code.view().substr(0, 20));
    }
    x12.emit(1, 5);
}

}  // namespace claimloops
