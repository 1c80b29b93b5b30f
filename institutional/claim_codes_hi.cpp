// The HI segments of loop 2300 from the diagnosis and procedure record (70) and the DRG:
// principal, admitting, reason-for-visit, external-cause and other diagnoses, the DRG and
// the procedures, with qualifiers that follow the claim's ICD code list; then the codes of
// records 40 and 41.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/claim_code_list.h"
#include "institutional/claim_information.h"
#include "institutional/hi_segment.h"
#include "segments/field_tests.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// The first seven characters of a code field, trimmed.
std::string_view seven(std::string_view field) { return emc::cut_and_trim(field, 7); }

// The principal diagnosis; under 4010 the same segment takes the admitting diagnosis (or
// the first reason for visit) and the first external cause.
void principal_diagnosis(x12out::Output& x12, ClaimState& claim, const segments::DiagnosisQualifiers& qualifiers,
                         char inpatient) {
    emc::FieldValue value, qualifier;
    HiSegment hi(x12, false);
    hi.diagnosis(qualifiers.principal_diagnosis, read_field(claim, fields::r70::principal_diagnosis, value));
    if (x12.guide.is_4010()) {
        read_field(claim, fields::r70::admitting_diagnosis_qualifier, qualifier);
        if (!segments::is_blank(read_field(claim, fields::r70::admitting_diagnosis, value))) {
            std::string_view admitting = !segments::is_blank(qualifier.view()) ? qualifier.view()
                                         : inpatient == 'O'                    ? std::string_view("ZZ")
                                                                               : std::string_view("BJ");
            hi.code(admitting, seven(value.view()));
        } else if (!segments::is_blank(read_field(claim, fields::r70::reason_for_visit_1, value))) {
            hi.code("ZZ", seven(value.view()));
        }
        hi.diagnosis(qualifiers.external_cause, read_field(claim, fields::r70::external_cause_1, value));
    }
    hi.finish();
}

// 5010: the admitting diagnosis when 70 field 29 is "BJ" or blank on an inpatient claim.
void admitting_diagnosis(x12out::Output& x12, ClaimState& claim, const segments::DiagnosisQualifiers& qualifiers,
                         char inpatient) {
    emc::FieldValue value, qualifier;
    read_field(claim, fields::r70::admitting_diagnosis_qualifier, qualifier);
    HiSegment hi(x12, false);
    if (qualifier.view() == "BJ" || (segments::is_blank(qualifier.view()) && inpatient == 'I')) {
        hi.code(qualifiers.admitting_diagnosis, seven(read_field(claim, fields::r70::admitting_diagnosis, value)));
    }
    hi.finish();
}

// 5010: up to three reasons for visit: the admitting diagnosis field when 70 field 29 is
// "ZZ" or blank on an outpatient claim, then 70 fields 56 to 58 unless equal to the first.
void reasons_for_visit(x12out::Output& x12, ClaimState& claim, const segments::DiagnosisQualifiers& qualifiers,
                       char inpatient) {
    emc::FieldValue qualifier, admitting, first_written, value;
    read_field(claim, fields::r70::admitting_diagnosis_qualifier, qualifier);
    HiSegment hi(x12, false);
    int written = 0;
    if (qualifier.view() == "ZZ" || (segments::is_blank(qualifier.view()) && inpatient == 'O')) {
        std::string_view code = seven(read_field(claim, fields::r70::admitting_diagnosis, admitting));
        if (hi.code(qualifiers.reason_for_visit, code)) {
            first_written.assign(code);
            ++written;
        }
    }
    for (int k = 0; k < 3 && written < 3; ++k) {
        std::string_view code = read_field(claim, fields::r70::reason_for_visit_1.shifted(k), value);
        if (segments::is_blank(code) || (written > 0 && code == first_written.view())) continue;
        if (hi.code(qualifiers.reason_for_visit, code)) {
            if (written == 0) first_written.assign(code);
            ++written;
        }
    }
    hi.finish();
}

// Consecutive diagnosis fields, each with its present-on-admission indicator, twelve a
// segment.
void diagnosis_fields(x12out::Output& x12, ClaimState& claim, std::string_view qualifier, ub92::FieldRef first,
                      int count) {
    emc::FieldValue value;
    HiSegment hi(x12, true);
    for (int k = 0; k < count; ++k) hi.diagnosis(qualifier, read_field(claim, first.shifted(k), value));
    hi.finish();
}

// The principal procedure with its date, then the other procedures (code in the first
// seven characters of the field, date after it), twelve a segment.
void procedures(x12out::Output& x12, ClaimState& claim, const segments::DiagnosisQualifiers& qualifiers) {
    emc::FieldValue value, date;
    read_field(claim, fields::r70::procedure_code_list, value);
    bool icd9_4010 = x12.guide.is_4010() && (value.at(0) == '4' || value.at(0) == '5');
    std::string_view principal = icd9_4010 ? std::string_view("BP") : qualifiers.principal_procedure;
    std::string_view other = icd9_4010 ? std::string_view("BO") : qualifiers.other_procedure;

    HiSegment principal_hi(x12, false);
    read_field(claim, fields::r70::principal_procedure, value);
    principal_hi.dated_code(principal, value.view(), read_field(claim, fields::r70::principal_procedure_date, date));
    principal_hi.finish();

    HiSegment other_hi(x12, true);
    for (int k = 0; k < 24; ++k) {
        read_field(claim, fields::r70::other_procedure_1.shifted(k), value);
        other_hi.dated_code(other, emc::trim_trailing_blanks(value.slice(0, 7)), value.slice(7, value.size()));
    }
    other_hi.finish();
}

}  // namespace

void HI_2300(x12out::Output& x12, ClaimState& claim) {
    const char inpatient = inpatient_indicator(claim);
    const segments::DiagnosisQualifiers& qualifiers = claim_diagnosis_qualifiers(x12.guide, claim);
    principal_diagnosis(x12, claim, qualifiers, inpatient);
    if (!x12.guide.is_4010()) {
        admitting_diagnosis(x12, claim, qualifiers, inpatient);
        reasons_for_visit(x12, claim, qualifiers, inpatient);
        diagnosis_fields(x12, claim, qualifiers.external_cause, fields::r70::external_cause_1, 12);
    }
    emc::FieldValue drg;
    HiSegment drg_hi(x12, false);
    drg_hi.code("DR", read_field(claim, fields::r20::drg_code, drg));
    drg_hi.finish();
    diagnosis_fields(x12, claim, qualifiers.other_diagnosis, fields::r70::other_diagnosis_1, 24);
    procedures(x12, claim, qualifiers);
    HI_2300_occurrences_values_conditions(x12, claim);
}

}  // namespace institutional
