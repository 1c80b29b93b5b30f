// The order of loop 2400 for one service line.
#include "claimloops/dental_hooks.h"
#include "lineloops/line_providers.h"
#include "lineloops/line_supplements.h"
#include "lineloops/service_line.h"

namespace lineloops {

void write_service_line_loop(x12out::ConverterContext& ctx) {
    const x12out::ModeFlags& mode = ctx.mode;
    x12out::LineLoopState& line = ctx.line_loops;
    line.line_providers.build(ctx.claim, mode.mode_4010);
    line.ps1_written = false;

    LX_2400(ctx);
    if (mode.dental) claimloops::write_dental_service_segments(ctx);
    if (!mode.dental) {
        SV1_2400(ctx);
        SV5_2400(ctx);
        PWK_2400(ctx);
        write_line_certifications(ctx);
    }
    write_line_dates(ctx);
    if (!mode.mode_4010) QTY_2400(ctx);
    MEA_2400(ctx);
    CN1_2400(ctx);
    write_line_references(ctx);
    K3_2400(ctx);
    NTE_2400(ctx);
    line.ps1_written = PS1_2400(ctx);
    write_drug_identification(ctx);
    write_line_provider_loops(ctx);
    write_line_adjudication(ctx);
    LQ_2440(ctx);
    FRM_2440(ctx);
}

}  // namespace lineloops
