// The head of loop 2300: CLM, paperwork, contract, claim amounts, claim references, file
// information and notes. Dates are in claim_dates.h, conditions and diagnoses in
// claim_conditions.h.
#pragma once

#include <string_view>

#include "emc/field_value.h"
#include "professional/claim_state.h"

namespace claimloops {

// The patient control number CLM01 carries: CA0 field 41, or CA0 field 3 when that is
// blank, at most 38 characters. Read into value; the text returned lies in it.
std::string_view patient_control_number(professional::ClaimState& claim, emc::FieldValue& value);

// CLM. Clears provider identity records 2 to 8, keeps the claim place of service and the
// special program flag in claim.claim_level, leaves the FA0 cursor on the first line.
void CLM_2300(x12out::Output& x12, professional::ClaimState& claim);
// One PWK per EA6 record of kind "PWK".
void PWK_2300(x12out::Output& x12, professional::ClaimState& claim);
// The contract information; none for dental 4010 claims or without a contract type.
void CN1_2300(x12out::Output& x12, professional::ClaimState& claim);
// AMT "F5" (patient amount paid) and, for professional 4010 claims, AMT "NE".
void AMT_2300_claim_amounts(x12out::Output& x12, professional::ClaimState& claim);
// The claim references in their fixed order; keeps the REF "EW" and "X4" values written.
void REF_2300_claim_references(x12out::Output& x12, professional::ClaimState& claim);
// File information: the EAK texts, then the EA6 records of kind "K3".
void K3_2300(x12out::Output& x12, professional::ClaimState& claim);
// Claim notes: the EAH note in pieces of 80 characters, then the EA6 records of kind
// "NTE", at most 20 (4010) or 5 (5010) in all.
void NTE_2300(x12out::Output& x12, professional::ClaimState& claim);

// CLM and the claim dates; in dental mode DN1 and DN2 follow them.
void write_claim_information_start(x12out::Output& x12, professional::ClaimState& claim);
// PWK, CN1, AMT, REF, K3, NTE, then the condition and diagnosis segments.
void write_claim_information_rest(x12out::Output& x12, professional::ClaimState& claim);

// The special program codes CLM12 accepts under the claim's guide, as a "|"-list.
std::string_view special_program_codes(const x12out::Guide& mode);

}  // namespace claimloops
