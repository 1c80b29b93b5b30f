// The order of loop 2400 for one service line.
#include "lineloops/dental_line_segments.h"
#include "lineloops/line_providers.h"
#include "lineloops/line_supplements.h"
#include "lineloops/service_line.h"

namespace lineloops {

void write_service_line_loop(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    professional::LineLoopState& line = claim.line_loops;
    line.line_providers.build(claim.records, mode.is_4010());
    line.ps1_written = false;

    LX_2400(x12, claim);
    if (mode.is_dental()) write_sv3_and_teeth(x12, claim);
    if (!mode.is_dental()) {
        SV1_2400(x12, claim);
        SV5_2400(x12, claim);
        PWK_2400(x12, claim);
        write_line_certifications(x12, claim);
    }
    write_line_dates(x12, claim);
    if (!mode.is_4010()) QTY_2400(x12, claim);
    MEA_2400(x12, claim);
    CN1_2400(x12, claim);
    write_line_references(x12, claim);
    K3_2400(x12, claim);
    NTE_2400(x12, claim);
    line.ps1_written = PS1_2400(x12, claim);
    write_drug_identification(x12, claim);
    write_line_provider_loops(x12, claim);
    write_line_adjudication(x12, claim);
    LQ_2440(x12, claim);
    FRM_2440(x12, claim);
}

}  // namespace lineloops
