// Loop 2300 of an institutional claim: CLM, the claim dates, CL1, PWK, CN1, amounts,
// references, K3, NTE, CRC, CR6, the HI code segments and QTY. Each writer below writes
// one segment or one family of segments of the loop; write_claim_information calls them
// in loop order, each under the guides it belongs to.
#pragma once

#include <string_view>

#include "emc/field_value.h"
#include "institutional/claim_state.h"
#include "x12out/output.h"

namespace institutional {

void write_claim_information(x12out::Output& x12, ClaimState& claim);

// Reads a field into value and returns its text, for writers that test what they read.
inline std::string_view read_field(ClaimState& claim, ub92::FieldRef field, emc::FieldValue& value) {
    claim.field(field, value);
    return value.view();
}

// The claim's inpatient/outpatient indicator: the first character of 20 field 28 ("I"
// inpatient, "O" outpatient), NUL when blank. It steers the admitting diagnosis and the
// reasons for visit of the HI segments.
char inpatient_indicator(ClaimState& claim);

// The patient control number CLM01 carries: 20 field 3, at most 38 characters. Read into
// value; the text returned lies in it.
std::string_view patient_control_number(ClaimState& claim, emc::FieldValue& value);

// CLM, then CL1 (claim_header_segments.cpp).
void CLM_2300(x12out::Output& x12, ClaimState& claim);
void CL1_2300(x12out::Output& x12, ClaimState& claim);
// DTP 096 (discharge hour), 434 (statement period), 435 (admission) (claim_dates.cpp).
void DTP_2300_claim_dates(x12out::Output& x12, ClaimState& claim);
// PWK, K3 and NTE of the claim's records 26, and the NTE "ADD" of the remarks
// (claim_supplements.cpp).
void PWK_2300(x12out::Output& x12, ClaimState& claim);
void K3_2300(x12out::Output& x12, ClaimState& claim);
void NTE_2300(x12out::Output& x12, ClaimState& claim);
// CN1, the claim amounts (AMT) and, in 4010 mode, the day counts (QTY) (claim_amounts.cpp).
void CN1_2300(x12out::Output& x12, ClaimState& claim);
void AMT_2300_claim_amounts(x12out::Output& x12, ClaimState& claim);
void QTY_2300(x12out::Output& x12, ClaimState& claim);
// The claim REF sequence (claim_references.cpp).
void REF_2300_claim_references(x12out::Output& x12, ClaimState& claim);
// CRC of the EPSDT referral, 5010 (claim_header_segments.cpp).
void CRC_2300(x12out::Output& x12, ClaimState& claim);
// CR6 home health care, 4010 (home_health.cpp).
void CR6_2300(x12out::Output& x12, ClaimState& claim);
// The HI segments (claim_codes_hi.cpp), ending with those of the occurrence, span, value
// and condition codes (claim_occurrence_codes.cpp).
void HI_2300(x12out::Output& x12, ClaimState& claim);
void HI_2300_occurrences_values_conditions(x12out::Output& x12, ClaimState& claim);

}  // namespace institutional
