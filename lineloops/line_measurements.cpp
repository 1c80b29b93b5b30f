// QTY, MEA and CN1 of a service line: counts, test results and contract information.
#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "lineloops/service_line.h"
#include "professional/contract_fields.h"

namespace lineloops {

namespace {

// QTY with a converted count; written when the count is not excluded.
void quantity(x12out::Output& x12, std::string_view qualifier, std::string_view count) {
    x12.segment.begin("QTY");
    x12.segment.element(qualifier);
    x12.segment.element(count);
    x12.emit(1, 7);
}

// One possible MEA segment: category and code go out as its first two elements, and field supplies
// the result, converted by signed_number_to_decimal with implied_decimals. Rows marked only_4010
// are skipped in other modes.
struct Measurement {
    std::string_view category, code;
    emc::FieldRef field;
    int implied_decimals;
    bool only_4010;
};

// MEA_2400 walks the rows from top to bottom, so their order is the order of the segments.
constexpr Measurement kMeasurements[] = {
    {"TR", "R1", emc::fields::fa0::hemoglobin, 1, false},
    {"TR", "R2", emc::fields::fa0::hematocrit, 1, false},
    {"OG", "R3", emc::fields::fa0::original_dosage, 0, false},
    {"TR", "R4", emc::fields::fa0::creatinine, 1, false},
    {"TR", "GRA", emc::fields::gx0::blood_gas_at_rest, 1, true},
    {"TR", "ZO", emc::fields::gx0::saturation_at_rest, 1, true},
    {"TR", "HT", emc::fields::gu0::patient_height, 0, false},
};

}  // namespace

void QTY_2400(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_dental()) return;
    emc::FieldValue value;
    if (claim.claim_level.ambulance_row != 0) {
        claim.field(emc::fields::ga0::patient_count, value);
        std::string patients = emc::signed_number_to_decimal(value.view(), 0);
        // With an ambulance row present, a count of 2 gives a QTY with PT and 2; an empty count, 0
        // and 1 give none.
        if (!patients.empty() && patients != "0" && patients != "1") quantity(x12, "PT", patients);
    }
    claim.field(emc::fields::fb0::obstetric_units, value);
    std::string units = emc::signed_number_to_decimal(value.view(), 3);
    // Unlike the patient count, a count of 1 is written here; an empty or zero result is left out.
    if (!units.empty() && units != "0") quantity(x12, "FL", units);
}

void MEA_2400(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("MEA_2400 ");
    emc::FieldValue value;
    for (const Measurement& row : kMeasurements) {
        if (row.only_4010 && !x12.guide.is_4010()) continue;
        claim.field(row.field, value);
        std::string result = emc::signed_number_to_decimal(value.view(), row.implied_decimals);
        if (result.empty() || result[0] == '0') continue;
        x12.segment.begin("MEA");
        x12.segment.element(row.category);
        x12.segment.element(row.code);
        x12.segment.element(result);
        x12.emit(1, 0);
    }
}

void CN1_2400(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_4010() && x12.guide.is_dental()) return;
    emc::FieldValue value;
    claim.field(emc::fields::fb1::line_contract_type, value);
    // The contract type decides alone: without it no CN1 is written, even if other contract fields
    // are filled.
    if (value.empty()) return;
    // The ContractFieldValues temporary lives until the end of the full expression, so whatever
    // fields() refers to inside it is still there during the CN1 call.
    segments::CN1(x12, professional::ContractFieldValues(claim, emc::fields::fb1::line_contract_type).fields());
}

}  // namespace lineloops
