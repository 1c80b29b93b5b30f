// Guide selection from the claim's file header and the envelope breaks it causes.
#include "instconv/guide_selection.h"

#include "x12out/envelopes.h"

namespace instconv {

void select_guide(x12out::Output& x12, institutional::ClaimState& claim) {
    emc::FieldValue version;
    claim.field(ub92::fields::r01::x12_version, version);
    x12.guide = x12out::select_version_guide(version.view(), x12.delimiters.repetition,
                                             x12out::ClaimFamily::kInstitutional, claim.previous_x12_version,
                                             claim.breaks);
}

void batch_control(x12out::Output& x12, institutional::ClaimState& claim) { x12out::apply_breaks(x12, claim.breaks); }

}  // namespace instconv
