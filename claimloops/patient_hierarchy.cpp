// HL and PAT of the patient level.
#include "claimloops/patient_loops.h"
#include "claimloops/patient_weight.h"
#include "emc/field_value.h"
#include "segments/hierarchy_segment.h"
#include "segments/field_tests.h"
#include "segments/code_lists.h"

namespace claimloops {

void HL_2000C(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("HL_2000C");
    if (claim.claim_level.subscriber.patient_is_subscriber) return;
    segments::HL(x12, segments::HierarchyLevel::kPatient, false);
}

void PAT_2000C(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PAT_2000C");
    if (claim.claim_level.subscriber.patient_is_subscriber) return;
    std::string relationship = segments::normalize_relationship_code(
        claim.claim_level.subscriber.relationship_code.view(), x12.guide.is_dental(), x12.guide.is_4010());
    emc::FieldValue value;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PAT");
    seg.element(relationship);
    seg.empty_element();
    seg.empty_element();
    if (!x12.guide.is_dental()) {
        seg.empty_element();
        append_patient_condition_elements(x12, claim);
    } else if (x12.guide.is_4010()) {
        claim.field(emc::fields::ca0::student_status, value);
        seg.element(value.view());
    }
    x12.emit(1, 5);
}

void write_patient_hierarchy(x12out::Output& x12, professional::ClaimState& claim) {
    HL_2000C(x12, claim);
    PAT_2000C(x12, claim);
}

}  // namespace claimloops
