// Loops 2430 of an institutional service line: for every adjudication row of its line
// record, SVD, the row's adjustments as CAS by group code, DTP 573 and (5010) AMT EAF.
#include "institutional/line_adjudication_table.h"
#include "institutional/service_line.h"
#include "segments/field_tests.h"

namespace institutional {

void write_line_adjudication(x12out::Output& x12, ClaimState& claim, const ServiceLine& line) {
    LineAdjudicationTables& tables = claim.line_tables;
    // SVD04 carries the revenue code in 4010 and under addenda other than A1.
    bool with_revenue_code = x12.guide.is_4010() || x12.guide.is_other_addenda_5010();
    for (int index = 0; index < tables.adjudications.filled(); ++index) {
        const segments::LineAdjudication& row = tables.adjudications.row(index);
        // A loop 2430 opens with SVD, whose payer identifier is required: a row without
        // one writes no loop.
        if (segments::is_blank(row.payer_identifier.view())) continue;
        build_line_adjustments(claim, line.item, *line.kind, row.key.view(), tables.adjustments);
        std::string_view qualifier;
        if (!segments::is_blank(row.procedure_code.view())) {
            qualifier = segments::is_blank(row.qualifier.view()) ? std::string_view("HC") : row.qualifier.view();
        }
        segments::write_line_adjudication(
            x12, row, qualifier, with_revenue_code ? row.revenue_code.view() : std::string_view(), tables.adjustments);
    }
}

}  // namespace institutional
