// Loop 2430: for each earlier payer that adjudicated the line (FC1 records), SVD, that
// payer's CAS adjustments (FC2 records) by group code, DTP 573 and, under 5010, AMT EAF.
#include "lineloops/line_supplements.h"
#include "segments/adjustment_segments.h"
#include "segments/date_segments.h"
#include "segments/reference_segments.h"

namespace lineloops {

namespace {

std::string_view product_qualifier(const x12out::Guide& mode, std::string_view qualifier) {
    if (qualifier.empty()) return mode.is_dental() ? "AD" : "HC";
    if (mode.is_4010() && qualifier == "ER") return "ZZ";
    if (!mode.is_4010() && qualifier == "ZZ") return "ER";
    return qualifier;
}

void SVD_2430(x12out::Output& x12, const professional::LineAdjudicationTable::Entry& entry) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SVD");
    seg.element(entry.payer_identifier.view());
    seg.element(entry.paid_amount.view());
    seg.raw(product_qualifier(x12.guide, entry.qualifier.view()));
    seg.component_separator();
    seg.raw(entry.procedure_code.view());
    size_t modifiers = 0;
    for (const auto& modifier : entry.modifiers) {
        if (modifier.empty()) break;
        seg.component_separator();
        seg.raw(modifier.view());
        ++modifiers;
    }
    if (modifiers == entry.modifiers.size()) {
        seg.component_separator();
        seg.raw(entry.description.view());
    }
    seg.element_separator();
    seg.empty_element();
    seg.element(entry.paid_units.view());
    seg.element(entry.referenced_line.view());
    x12.emit(1, 0);
}

}  // namespace

void write_line_adjudication(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CAS_2320");
    professional::PayerAdjudicationState& state = claim.adjudication;
    state.line_adjudications.build(claim.records);
    for (int index = 0; index < state.line_adjudications.filled(); ++index) {
        const professional::LineAdjudicationTable::Entry& entry = state.line_adjudications.entry(index);
        if (entry.payer_identifier.empty()) break;
        SVD_2430(x12, entry);
        state.line_adjustments.build(claim.records, entry.payer_key.view());
        segments::write_adjustment_groups(x12, state.line_adjustments);
        // DTP 573 passes the claim dates' dental filter and has no suppression flag.
        x12out::Output::trace_label("DTP_2430");
        std::string_view adjudication_date = entry.adjudication_date.view();
        segments::DTP(x12, "573", "D8", adjudication_date);
        if (!x12.guide.is_4010()) segments::AMT_2300(x12, "EAF", entry.remaining_liability.view());
    }
}

}  // namespace lineloops
