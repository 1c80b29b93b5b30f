// Filling the line adjudication rows and writing loop 2430.
#include "segments/line_adjudication.h"

#include "segments/adjustment_segments.h"
#include "segments/date_segments.h"
#include "segments/procedure_composite.h"
#include "segments/reference_segments.h"

namespace segments {

// Holds the payer adjudications of one service line in a fixed table and writes each as a loop
// 2430. A converter clears the table, takes rows from add and fills them, then passes each row
// with its adjustments to write_line_adjudication. That function sends SVD first and the
// adjustments, date and remaining liability after it, all through the one segment buffer of the
// output.
void LineAdjudicationRows::clear() {
    for (int index = 0; index < filled_; ++index) rows_[static_cast<size_t>(index)] = LineAdjudication{};
    filled_ = 0;
}

// The row counts as filled as soon as it is handed out, before the caller has set a field. With 25
// rows filled the call returns the row at index 25; the next call returns nullptr, which the
// caller must check.
LineAdjudication* LineAdjudicationRows::add() { return full() ? nullptr : &rows_[static_cast<size_t>(filled_++)]; }

void SVD_2430(x12out::Output& x12, const LineAdjudication& row, std::string_view qualifier,
              std::string_view revenue_code) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SVD");
    seg.element(row.payer_identifier.view());
    seg.element(row.paid_amount.view());
    if (!qualifier.empty()) {
        ProcedureComposite composite;
        composite.qualifier = qualifier;
        composite.code = row.procedure_code.view();
        for (size_t index = 0; index < row.modifiers.size(); ++index) composite.modifiers[index] = row.modifiers[index];
        composite.description = row.description.view();
        append_procedure_composite(seg, composite, DescriptionPlacement::kAfterFourModifiers);
    }
    // Ends SVD03 in both cases, since the composite does not end its own element. Without a
    // qualifier it leaves SVD03 empty, and the revenue code still lands in SVD04.
    seg.element_separator();
    seg.element(revenue_code);
    seg.element(row.paid_units.view());
    seg.element(row.bundled_line.view());
    x12.emit(1, 0);
}

void write_line_adjudication(x12out::Output& x12, const LineAdjudication& row, std::string_view qualifier,
                             std::string_view revenue_code, const AdjustmentRows& adjustments) {
    SVD_2430(x12, row, qualifier, revenue_code);
    write_adjustment_groups(x12, adjustments);
    // DTP 573 passes the claim dates' dental filter and has no suppression flag.
    x12out::Output::trace_label("DTP_2430");
    std::string_view adjudication_date = row.adjudication_date.view();
    DTP(x12, "573", "D8", adjudication_date);
    // AMT_2300 applies its own value rules here, so a remaining liability of "0" writes no AMT.
    if (!x12.guide.is_4010()) AMT_2300(x12, "EAF", row.remaining_liability.view());
}

}  // namespace segments
