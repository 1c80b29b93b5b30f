// DN1 and DN2 of a dental claim's loop 2300.
#include "claimloops/dental_segments.h"
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "professional/record_search.h"
#include "segments/field_tests.h"

namespace claimloops {

namespace {

// The FD0 row that comes first among those whose field 17, 18 or 23 is not blank, 0 for
// none.
int dental_treatment_row(professional::ClaimState& claim) {
    emc::FieldValue ignored;
    int first = 0;
    namespace fd0 = emc::fields::fd0;
    for (emc::FieldRef field :
         {fd0::orthodontic_treatment, fd0::orthodontic_months_total, fd0::orthodontic_months_remaining}) {
        int row = professional::find_first_nonblank(claim, field, ignored);
        if (row != 0 && (first == 0 || row < first)) first = row;
    }
    return first;
}

}  // namespace

void DN1_2300(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("DN1_2300");
    int row = dental_treatment_row(claim);
    if (row == 0) return;
    // An FD0 record is the only one of its type under its line: read it through that line.
    int kept_line = claim.records.cursor(emc::FA0);
    emc::FieldValue treatment, total_months, remaining_months;
    int line = claim.records.parent_row(row);
    claim.field(emc::fields::fd0::orthodontic_treatment, line, treatment);
    claim.field(emc::fields::fd0::orthodontic_months_total, line, total_months);
    claim.field(emc::fields::fd0::orthodontic_months_remaining, line, remaining_months);
    professional::restore_cursor(claim.records, emc::FA0, kept_line);

    std::string_view total = emc::skip_leading_zeros(total_months.view());
    std::string_view remaining = emc::skip_leading_zeros(remaining_months.view());
    bool in_treatment = treatment.at(0) == 'Y';
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("DN1");
    seg.element(total);
    seg.element(remaining);
    if (x12.guide.is_4010()) {
        seg.element(in_treatment ? "Y" : "");
    } else if (total.empty() && remaining.empty()) {
        seg.empty_element();
        seg.element(in_treatment ? "Y" : "");
    }
    x12.emit(1, 4);
}

void DN2_2300(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue kind, tooth, status;
    for (int row = claim.records.first_row(emc::EA6); row != 0; row = claim.records.next_row_of_type(row)) {
        claim.field(emc::fields::ea6::segment_kind, row, kind);
        if (kind.view() != "DN2") continue;
        claim.field(emc::fields::ea6::tooth_status, row, status);
        if (!mode.is_4010() && status.view() == "I") continue;
        claim.field(emc::fields::ea6::tooth_number, row, tooth);
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("DN2");
        seg.element(emc::skip_leading_zeros(tooth.view()));
        seg.element(status.view());
        if (!mode.is_4010() && !mode.addenda_code().empty()) {
            for (int element = 3; element <= 5; ++element) seg.empty_element();
            seg.element("JP");
        }
        x12.emit(1, 4);
    }
}

}  // namespace claimloops
