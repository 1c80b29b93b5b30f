// The segments that close the head of loop 2300: ambulance transport, spinal manipulation,
// the condition indicators and the health care code information (diagnoses, anesthesia
// procedures, condition codes).
#pragma once

#include <array>
#include <string_view>

#include "professional/claim_state.h"
#include "segments/code_list_qualifiers.h"

namespace claimloops {

// Professional claims: finds and keeps the claim ambulance record (claim.claim_level), then
// writes CR1 from it unless CA0 field 46 is "Y".
void CR1_2300(x12out::Output& x12, professional::ClaimState& claim);
// Professional claims: finds and keeps the claim spinal record, then writes CR2 from it
// unless CA0 field 47 is "Y".
void CR2_2300(x12out::Output& x12, professional::ClaimState& claim);
void CRC_2300_ambulance(x12out::Output& x12, professional::ClaimState& claim);
void CRC_2300_homebound(x12out::Output& x12, professional::ClaimState& claim);
void CRC_2300_screening(x12out::Output& x12, professional::ClaimState& claim);
void HI_2300(x12out::Output& x12, professional::ClaimState& claim);
void HI_2300_anesthesia(x12out::Output& x12, professional::ClaimState& claim);
void HI_2300_condition(x12out::Output& x12, professional::ClaimState& claim);

// CR1, CR2, the three CRC and the three HI in their order (HI anesthesia and HI condition
// under 5010 only).
void write_claim_conditions_and_diagnoses(x12out::Output& x12, professional::ClaimState& claim);

// A diagnosis code field of EA0 with the qualifier its HI element carries.
struct DiagnosisField {
    emc::FieldRef field;
    std::string_view qualifier;
};
// The EA0 diagnosis fields a claim's HI looks at, in order: the principal diagnosis (BK or
// ABK) and three more (BF or ABF) for every claim, four more for professional claims and
// four more again for professional claims under 5010. Returns how many of the 12 apply.
size_t diagnosis_fields(const x12out::Guide& mode, const segments::DiagnosisQualifiers& qualifiers,
                        std::array<DiagnosisField, 12>& out);

// The claim's dates of service for its code list: the service lines' from-dates (FA0 field
// 5), and the claim's service date (CA0 field 43) as well when a line has no readable date
// or the claim has no line. The service line cursor is kept.
segments::EarliestServiceDate claim_service_dates(professional::ClaimState& claim);

}  // namespace claimloops
