// CR1, CR2 and the CRC segments of loop 2300.
#include "claimloops/claim_conditions.h"

#include "emc/field_value.h"
#include "professional/ambulance_fields.h"
#include "professional/record_search.h"
#include "professional/yes_flags.h"
#include "segments/field_tests.h"
#include "segments/screening_referral.h"

namespace claimloops {

namespace {

// Reads a field of a line child record of the claim (GA0, GC0) by its own row, keeping
// the FA0 cursor.
void read_line_record(professional::ClaimState& claim, int row, emc::FieldRef field, emc::FieldValue& out) {
    int kept_line = claim.records.cursor(emc::FA0);
    claim.field(field, claim.records.parent_row(row), out);
    professional::restore_cursor(claim.records, emc::FA0, kept_line);
}

// CR106: a final ".0" removed, an empty distance "0", leading zeros removed.
std::string_view transport_distance(std::string_view distance) {
    if (distance.size() >= 2 && distance.substr(distance.size() - 2) == ".0") distance.remove_suffix(2);
    if (distance.empty()) return "0";
    return emc::skip_leading_zeros_keeping_one(distance);
}

// One or two CRC 07 segments for the codes of one answer, five codes a segment.
void write_ambulance_certification(x12out::Output& x12, std::string_view answer, const std::string_view* codes,
                                   size_t count) {
    for (size_t first = 0; first == 0 || first < count; first += 5) {
        x12out::SegmentBuffer& seg = x12.segment;
        seg.begin("CRC");
        seg.element("07");
        seg.element(answer);
        for (size_t i = first; i < count && i < first + 5; ++i) seg.element(codes[i]);
        // "CRC*07*Y" is 8 characters: an answer without codes writes nothing.
        x12.emit(1, 8);
    }
}

}  // namespace

void CR1_2300(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CR1_2300");
    if (x12.guide.is_dental()) return;
    emc::FieldValue value;
    int ambulance = professional::find_first_nonblank(claim, emc::fields::ga0::transport_reason, value);
    claim.claim_level.ambulance_row = ambulance;
    if (ambulance == 0 || professional::flag_begins_with_yes(claim, emc::fields::ca0::no_cr1)) return;

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CR1");
    read_line_record(claim, ambulance, emc::fields::ga0::patient_weight, value);
    if (!segments::is_blank(value.view())) {
        seg.element("LB");
        seg.element(value.view(), 10);
    } else {
        seg.empty_element();
        seg.empty_element();
    }
    read_line_record(claim, ambulance, emc::fields::ga0::transport_code, value);
    seg.element(x12.guide.is_4010() ? value.slice(0, 1) : std::string_view());
    read_line_record(claim, ambulance, emc::fields::ga0::transport_reason, value);
    seg.element(value.slice(0, 1));
    seg.element("DH");
    read_line_record(claim, ambulance, emc::fields::ga0::transport_distance, value);
    seg.element(transport_distance(value.view()));
    read_line_record(claim, ambulance, emc::fields::ga0::pick_up_description, value);
    seg.element(value.view());
    read_line_record(claim, ambulance, emc::fields::ga0::drop_off_description, value);
    seg.element(value.view());
    read_line_record(claim, ambulance, emc::fields::ga0::round_trip_purpose, value);
    seg.element(emc::trim_leading_blanks(value.view()));
    read_line_record(claim, ambulance, emc::fields::ga0::stretcher_purpose, value);
    seg.element(emc::trim_leading_blanks(value.view()));
    x12.emit(1, 0);
}

void CR2_2300(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CR2_2300");
    if (x12.guide.is_dental()) return;
    emc::FieldValue value;
    int spinal = 0;
    for (int row = claim.records.first_row(emc::GC0); row != 0 && spinal == 0;
         row = claim.records.next_row_of_type(row)) {
        for (emc::FieldRef field : {emc::fields::gc0::patient_condition, emc::fields::gc0::condition_description,
                                    emc::fields::gc0::xray_available}) {
            read_line_record(claim, row, field, value);
            if (!segments::is_blank(value.view())) spinal = row;
        }
    }
    claim.claim_level.spinal_row = spinal;
    if (spinal == 0 || professional::flag_begins_with_yes(claim, emc::fields::ca0::no_cr2)) return;

    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CR2");
    for (int element = 1; element <= 7; ++element) seg.empty_element();
    read_line_record(claim, spinal, emc::fields::gc0::patient_condition, value);
    seg.element(value.view());
    seg.empty_element();
    read_line_record(claim, spinal, emc::fields::gc0::condition_description, value);
    seg.element(value.slice(0, 80));
    seg.element(value.slice(80, 80));
    if (x12.guide.is_4010()) {
        read_line_record(claim, spinal, emc::fields::gc0::xray_available, value);
        seg.element(value.view());
    }
    x12.emit(1, 0);
}

void CRC_2300_ambulance(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CRC_2300_AMB ");
    if (x12.guide.is_dental() || professional::flag_begins_with_yes(claim, emc::fields::ca0::no_ambulance_crc)) return;
    int ambulance = claim.claim_level.ambulance_row;
    if (ambulance == 0) return;
    std::string_view yes_codes[std::size(professional::kAmbulanceConditions)];
    std::string_view no_codes[std::size(professional::kAmbulanceConditions)];
    size_t yes_count = 0, no_count = 0;
    emc::FieldValue answer;
    for (const professional::AmbulanceCondition& condition : professional::kAmbulanceConditions) {
        if (!(x12.guide.is_4010() ? condition.in_4010 : condition.in_5010)) continue;
        read_line_record(claim, ambulance, condition.answer, answer);
        if (answer.at(0) == 'Y') yes_codes[yes_count++] = condition.code;
        else if (answer.at(0) == 'N') no_codes[no_count++] = condition.code;
    }
    write_ambulance_certification(x12, "Y", yes_codes, yes_count);
    write_ambulance_certification(x12, "N", no_codes, no_count);
}

void CRC_2300_homebound(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CRC_2300_HB");
    if (x12.guide.is_dental()) return;
    emc::FieldValue value;
    claim.field(emc::fields::ea0::homebound, value);
    if (value.at(0) != 'Y') return;
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("CRC");
    seg.element("75");
    seg.element("Y");
    seg.element("IH");
    x12.emit(1, 0);
}

void CRC_2300_screening(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_dental()) return;
    emc::FieldValue referral, condition_1, condition_2, condition_3;
    claim.field(emc::fields::ea0::epsdt_referral, referral);
    claim.field(emc::fields::ea0::epsdt_condition_1, condition_1);
    claim.field(emc::fields::ea0::epsdt_condition_2, condition_2);
    claim.field(emc::fields::ea0::epsdt_condition_3, condition_3);
    segments::CRC_screening(x12, referral, condition_1, condition_2, condition_3);
}

void write_claim_conditions_and_diagnoses(x12out::Output& x12, professional::ClaimState& claim) {
    CR1_2300(x12, claim);
    CR2_2300(x12, claim);
    CRC_2300_ambulance(x12, claim);
    CRC_2300_homebound(x12, claim);
    CRC_2300_screening(x12, claim);
    HI_2300(x12, claim);
    if (!x12.guide.is_4010()) {
        HI_2300_anesthesia(x12, claim);
        HI_2300_condition(x12, claim);
    }
}

}  // namespace claimloops
