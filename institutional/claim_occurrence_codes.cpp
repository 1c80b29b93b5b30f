// The HI segments of the occurrence, span, value and condition codes of records 40 and 41;
// their qualifiers are the same under every code list.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/claim_information.h"
#include "institutional/hi_segment.h"
#include "segments/field_tests.h"
#include "x12out/date_values.h"

namespace institutional {

namespace fields = ub92::fields;

namespace {

// Code fields of records 40 and 41 in the order they are written: two runs of fields,
// each code `step` fields after the one before, its date or amount in the fields after it.
struct CodeRuns {
    ub92::FieldRef first_run;
    int first_count;
    ub92::FieldRef second_run;
    int second_count;
    int step;
};

template <typename Visit>
void for_each_code_field(const CodeRuns& runs, Visit visit) {
    for (int k = 0; k < runs.first_count; ++k) visit(runs.first_run.shifted(k * runs.step));
    for (int k = 0; k < runs.second_count; ++k) visit(runs.second_run.shifted(k * runs.step));
}

// A code of records 40 and 41 is written when present and not "00".
bool is_listed_code(std::string_view code) { return !segments::is_blank(code) && code != "00"; }

// Occurrence spans: code, from-date, through-date; at most ten, never split.
void occurrence_spans(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue code, from, through;
    HiSegment hi(x12, false);
    for_each_code_field({fields::r40::span_1_code, 2, fields::r40::span_3_code, 8, 3}, [&](ub92::FieldRef field) {
        if (!is_listed_code(read_field(claim, field, code))) return;
        hi.period_code("BI", code.view(), read_field(claim, field.shifted(1), from),
                       read_field(claim, field.shifted(2), through));
    });
    hi.finish();
}

// Occurrences: code and date; an occurrence without its date is not written.
void occurrences(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue code, date;
    HiSegment hi(x12, true);
    for_each_code_field({fields::r40::occurrence_1_code, 7, fields::r40::occurrence_8_code, 9, 2},
                        [&](ub92::FieldRef field) {
                            read_field(claim, field, code);
                            read_field(claim, field.shifted(1), date);
                            if (!is_listed_code(code.view()) || !x12out::is_calendar_date(date.view())) return;
                            hi.dated_code("BH", code.view(), date.view());
                        });
    hi.finish();
}

// Values: code and amount (2 implied decimals).
void values(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue code, amount;
    HiSegment hi(x12, true);
    for_each_code_field({fields::r41::value_1_code, 12, fields::r41::value_13_code, 4, 2}, [&](ub92::FieldRef field) {
        if (!is_listed_code(read_field(claim, field, code))) return;
        hi.valued_code("BE", code.view(),
                       emc::signed_number_to_decimal(read_field(claim, field.shifted(1), amount), 2));
    });
    hi.finish();
}

void conditions(x12out::Output& x12, ClaimState& claim) {
    emc::FieldValue code;
    HiSegment hi(x12, true);
    for_each_code_field({fields::r41::condition_1_code, 10, fields::r41::condition_11_code, 6, 1},
                        [&](ub92::FieldRef field) {
                            if (is_listed_code(read_field(claim, field, code))) hi.code("BG", code.view());
                        });
    hi.finish();
}

}  // namespace

void HI_2300_occurrences_values_conditions(x12out::Output& x12, ClaimState& claim) {
    occurrence_spans(x12, claim);
    occurrences(x12, claim);
    values(x12, claim);
    conditions(x12, claim);
}

}  // namespace institutional
