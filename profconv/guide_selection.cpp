// Guide selection from the claim's header records and the envelope breaks it causes.
#include "profconv/guide_selection.h"

#include "x12out/envelopes.h"

namespace profconv {

namespace {
constexpr std::string_view kDentalBatch = "200";
}  // namespace

void select_guide(x12out::Output& x12, professional::ClaimState& claim) {
    using x12out::ClaimFamily;
    const x12out::Guide& previous = x12.guide;
    emc::FieldValue value;

    ClaimFamily family = previous.family();
    claim.field(emc::fields::ba0::batch_type, value);
    if (!value.empty()) {
        family = value.view() == kDentalBatch ? ClaimFamily::kDental : ClaimFamily::kProfessional;
        if (family != previous.family() && x12.loop > x12out::LoopLevel::kInterchangeOpen) {
            claim.breaks.new_group = true;
        }
    }

    claim.field(emc::fields::aa0::x12_version, value);
    x12.guide = x12out::select_version_guide(value.view(), x12.delimiters.repetition, family,
                                             claim.previous_x12_version, claim.breaks);
    claim.apply_guide(x12);
}

void batch_control(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue value;
    claim.field(emc::fields::aa0::new_interchange_here, value);
    if (x12.loop > x12out::LoopLevel::kInterchangeOpen && value.at(0) == 'Y') claim.breaks.new_interchange = true;
    // The request acts at most once for each file header.
    claim.records.consume_last_field();
    x12out::apply_breaks(x12, claim.breaks);
}

}  // namespace profconv
