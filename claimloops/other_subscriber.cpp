// Loop 2320 of one other payer: SBR, CAS, AMT, DMG, OI and MOA from its DA0 record and
// its DC0, DC1 and DC2 records.
#include <iterator>

#include "claimloops/other_payers.h"
#include "claimloops/reference_writers.h"
#include "emc/field_value.h"
#include "segments/adjustment_segments.h"
#include "segments/code_lists.h"
#include "segments/demographic_segment.h"
#include "segments/field_tests.h"
#include "segments/other_payer_segments.h"
#include "segments/payer_responsibility.h"

namespace claimloops {

namespace {

// SBR01 from the payer sequence's second character; other values are written as read.
std::string_view payer_responsibility(const emc::FieldValue& sequence) {
    std::string_view code = segments::payer_responsibility_code(sequence.view());
    return code.empty() ? sequence.view() : code;
}

void blank_delimiter_marks(emc::FieldValue& value) {
    for (size_t i = 0; i < value.size(); ++i) {
        if (value.data()[i] == '~' || value.data()[i] == '|') value.data()[i] = ' ';
    }
}

// The amount of the first row with the qualifier, or empty.
std::string_view amount_of(const professional::PayerAmountTable& table, std::string_view qualifier) {
    int row = table.find(qualifier);
    return row < 0 ? std::string_view() : table.row(row).amount.view();
}

}  // namespace

void SBR_2320(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("SBR_2320");
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue sequence, relationship_field, group_number, group_name, insurance_type, filing_indicator;
    claim.field(emc::fields::da0::payer_sequence, sequence);
    claim.field(emc::fields::da0::patient_relationship, relationship_field);
    emc::BoundedText<emc::kRowWidth> relationship(relationship_field.view());
    segments::normalize_relationship_code(relationship, mode.is_dental(), mode.is_4010());
    claim.field(emc::fields::da0::group_number, group_number);
    claim.field(emc::fields::da0::group_name, group_name);
    if (segments::is_blank(group_name.view())) {
        if (!mode.is_4010() && !group_number.empty()) {
            group_name.clear();
        } else {
            claim.field(emc::fields::da0::plan_name, group_name);
        }
    }
    blank_delimiter_marks(group_name);
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("SBR");
    seg.element(payer_responsibility(sequence));
    seg.element(relationship.view());
    seg.element(group_number.view(), 30);
    seg.element(group_name.view(), 60);
    if (mode.is_dental() && mode.is_4010()) {
        seg.empty_element();
    } else {
        claim.field(emc::fields::da0::insurance_type_code, insurance_type);
        seg.element(insurance_type.view());
    }
    for (int element = 6; element <= 8; ++element) seg.empty_element();
    claim.field(emc::fields::da0::claim_filing_indicator, filing_indicator);
    seg.element(filing_indicator.view());
    x12.emit(1, 0);
}

void CAS_2320(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CAS_2320");
    claim.claim_adjustments.build(claim.records);
    segments::write_adjustment_groups(x12, claim.claim_adjustments);
}

void AMT_2320(x12out::Output& x12, professional::ClaimState& claim) {
    claim.payer_amounts.build(claim.records, true);
    static constexpr std::string_view k4010Qualifiers[] = {"AAE", "B6", "F2", "AU", "D8", "DY", "F5", "T", "T2"};
    static constexpr std::string_view k5010Qualifiers[] = {"A8", "EAF"};
    segments::AMT_2300(x12, "D", amount_of(claim.payer_amounts, "D"));
    if (x12.guide.is_4010()) {
        for (std::string_view qualifier : k4010Qualifiers)
            segments::AMT_2300(x12, qualifier, amount_of(claim.payer_amounts, qualifier));
    } else {
        for (std::string_view qualifier : k5010Qualifiers)
            segments::AMT_2300(x12, qualifier, amount_of(claim.payer_amounts, qualifier));
    }
}

void DMG_2320(x12out::Output& x12, professional::ClaimState& claim) {
    if (!x12.guide.is_4010()) return;
    x12out::Output::trace_label("DMG_2320");
    emc::FieldValue birth_date, gender;
    claim.field(emc::fields::da0::subscriber_birth_date, birth_date);
    claim.field(emc::fields::da0::subscriber_gender, gender);
    segments::DMG(x12, birth_date.view(), gender.slice(0, 1));
}

void OI_2320(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("OI_2320");
    const x12out::Guide& mode = x12.guide;
    emc::FieldValue assignment, signature, release;
    claim.field(emc::fields::da0::benefits_assignment, assignment);
    claim.field(emc::fields::da0::patient_signature_source, signature);
    claim.field(emc::fields::ea0::release_of_information, release);
    std::string_view signature_source = signature.slice(0, 1);
    if (mode.is_dental() || (!mode.is_4010() && signature_source != "P")) signature_source = {};
    std::string_view release_code = release.slice(0, 1);
    if (segments::is_blank(release_code)) release_code = mode.is_4010() ? "N" : "Y";
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("OI");
    seg.empty_element();
    seg.empty_element();
    seg.element(assignment.slice(0, 1));
    seg.element(signature_source);
    seg.empty_element();
    seg.element(release_code);
    x12.emit(1, 3);
}

void MOA_2320(x12out::Output& x12, professional::ClaimState& claim) {
    const x12out::Guide& mode = x12.guide;
    if (mode.is_dental() && mode.is_4010()) return;
    x12out::Output::trace_label("MOA_2320");
    professional::PayerAmountTable& amounts = claim.adjudication.moa_amounts;
    amounts.build(claim.records, false);
    emc::FieldValue remarks[5];
    for (int k = 0; k < 5; ++k) claim.field(emc::fields::dc0::remark_code_1.shifted(k), remarks[k]);
    const std::string_view elements[] = {
        amount_of(amounts, "M01"), amount_of(amounts, "M02"),
        remarks[0].view(),         remarks[1].view(),
        remarks[2].view(),         remarks[3].view(),
        remarks[4].view(),         mode.is_dental() ? std::string_view() : amount_of(amounts, "M08"),
        amount_of(amounts, "M09")};
    segments::write_element_list(x12, "MOA", elements, std::size(elements), 4);
}

}  // namespace claimloops
