// Guide selection from the claim's file header and the envelope breaks it causes.
#include "instconv/guide_selection.h"

#include "x12out/envelopes.h"

namespace instconv {

void select_guide(x12out::Output& x12, institutional::ClaimState& claim) {
    emc::FieldValue version;
    claim.field(ub92::fields::r01::x12_version, version);
    x12out::note_version_change(claim.previous_x12_version.view(), version.view(), claim.breaks);
    claim.previous_x12_version = version.view();
    x12.guide = x12out::guide_for_version(x12out::ClaimFamily::kInstitutional, version.view());
}

void batch_control(x12out::Output& x12, institutional::ClaimState& claim) { x12out::apply_breaks(x12, claim.breaks); }

}  // namespace instconv
