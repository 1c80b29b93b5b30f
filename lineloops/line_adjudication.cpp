// Loop 2430: for each earlier payer that adjudicated the line (FC1 records), SVD, that
// payer's CAS adjustments (FC2 records) by group code, DTP 573 and, under 5010, AMT EAF.
#include "segments/line_adjudication.h"

#include "lineloops/line_supplements.h"

namespace lineloops {

namespace {

std::string_view product_qualifier(const x12out::Guide& mode, std::string_view qualifier) {
    if (qualifier.empty()) return mode.is_dental() ? "AD" : "HC";
    if (mode.is_4010() && qualifier == "ER") return "ZZ";
    if (!mode.is_4010() && qualifier == "ZZ") return "ER";
    return qualifier;
}

}  // namespace

void write_line_adjudication(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CAS_2320");
    professional::PayerAdjudicationState& state = claim.adjudication;
    state.line_adjudications.build(claim.records);
    for (int index = 0; index < state.line_adjudications.filled(); ++index) {
        const professional::LineAdjudicationTable::Entry& entry = state.line_adjudications.entry(index);
        if (entry.payer_identifier.empty()) break;
        state.line_adjustments.build(claim.records, entry.key.view());
        segments::write_line_adjudication(x12, entry, product_qualifier(x12.guide, entry.qualifier.view()), {},
                                          state.line_adjustments);
    }
}

}  // namespace lineloops
