// HL, SBR and PAT of the subscriber level.
#include "claimloops/subscriber_hierarchy.h"

#include "claimloops/patient_weight.h"
#include "emc/field_value.h"
#include "segments/field_tests.h"
#include "segments/hierarchy_segment.h"
#include "segments/payer_responsibility.h"

namespace claimloops {

namespace {

// Moves the DA0 cursor to the claim's primary payer record.
void choose_primary_payer(professional::ClaimState& claim) {
    emc::FieldValue responsibility;
    claim.field(emc::fields::da0::payer_role, emc::ClaimTable::kFirst, responsibility);
    for (int tried = 1; tried < 3 && responsibility.at(0) != 'P'; ++tried) {
        claim.field(emc::fields::da0::payer_role, emc::ClaimTable::kNext, responsibility);
    }
    if (responsibility.at(0) != 'P') claim.records.move_cursor(emc::DA0, emc::ClaimTable::kFirst);
}

// SBR01 from the second character of the payer sequence code; a code without a known
// responsibility is written as it is.
std::string_view payer_responsibility_code(std::string_view sequence) {
    std::string_view code = segments::payer_responsibility_code(sequence);
    return code.empty() ? sequence : code;
}

// Writes a text with each "~" and "|" as a blank, at most max_width characters.
void element_without_delimiter_marks(x12out::SegmentBuffer& seg, std::string_view text, size_t max_width) {
    text = text.substr(0, max_width);
    char cleaned[emc::kRowWidth];
    size_t size = 0;
    for (char c : text) cleaned[size++] = (c == '~' || c == '|') ? ' ' : c;
    seg.element(std::string_view(cleaned, size));
}

}  // namespace

void HL_2000B(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("HL_2000B");
    professional::SubscriberState& subscriber = claim.claim_level.subscriber;
    emc::FieldValue value;
    claim.field(emc::fields::da0::record_id, emc::ClaimTable::kFirst, value);
    claim.field(emc::fields::da0::record_id, emc::ClaimTable::kNext, value);
    subscriber.second_payer_present = value.at(0) == 'D';

    choose_primary_payer(claim);
    claim.field(emc::fields::da0::patient_relationship, value);
    subscriber.relationship_code = value.view();
    subscriber.patient_is_subscriber = segments::begins_with(value.view(), "18");

    segments::HL(x12, segments::HierarchyLevel::kSubscriber, !subscriber.patient_is_subscriber);
}

void SBR_2000B(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("SBR_2000B");
    const bool dental_4010 = x12.guide.is_dental() && x12.guide.is_4010();
    const professional::SubscriberState& subscriber = claim.claim_level.subscriber;
    emc::FieldValue value, group_number;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SBR");
    claim.field(emc::fields::da0::payer_sequence, value);
    seg.element(payer_responsibility_code(value.view()));
    seg.element(subscriber.patient_is_subscriber ? "18" : "");
    claim.field(emc::fields::da0::group_number, group_number);
    seg.element(group_number.view(), 30);
    claim.field(emc::fields::da0::group_name, value);
    if (segments::is_blank(value.view())) {
        if (group_number.empty()) {
            claim.field(emc::fields::da0::plan_name, value);
        } else {
            value.clear();
        }
    }
    element_without_delimiter_marks(seg, value.view(), 60);
    if (dental_4010) {
        seg.empty_element();
        claim.field(emc::fields::ca0::coordination_of_benefits, value);
        bool coordinated = subscriber.second_payer_present || value.at(0) == '1' || value.at(0) == '2';
        seg.element(coordinated ? "1" : "6");
    } else {
        claim.field(emc::fields::da0::insurance_type_code, value);
        seg.element(value.view());
        seg.empty_element();
    }
    seg.empty_element();
    seg.empty_element();
    claim.field(emc::fields::da0::claim_filing_indicator, value);
    seg.element(value.view());
    x12.emit(1, 0);
}

void PAT_2000B(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("PAT_2000B");
    if (!claim.claim_level.subscriber.patient_is_subscriber || x12.guide.is_dental()) return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("PAT");
    for (int element = 1; element <= 4; ++element) seg.empty_element();
    append_patient_condition_elements(x12, claim);
    // "PAT" and four separators are 7 characters; without any value nothing is left.
    x12.emit(1, 6);
}

void write_subscriber_hierarchy(x12out::Output& x12, professional::ClaimState& claim) {
    HL_2000B(x12, claim);
    SBR_2000B(x12, claim);
    PAT_2000B(x12, claim);
}

}  // namespace claimloops
