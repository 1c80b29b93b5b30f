// The ICD code list of an institutional claim's diagnoses and procedures, decided by the
// claim's date: the statement period's from-date, else the earliest from-date of the
// service lines.
#pragma once

#include <string_view>

#include "institutional/claim_state.h"
#include "segments/code_list_qualifiers.h"

namespace institutional {

// A service line slot of a record 50, 60 or 61 holds a line when its revenue code reads
// as a non-zero integer (leading blanks and a sign allowed, reading stops at the first
// character that is not a digit).
bool slot_holds_line(std::string_view revenue_code);

// The claim's date of service: 20 field 19 when it is a readable date, else the earliest
// readable from-date of the slots that hold a line in the records 50, 60 and 61.
segments::EarliestServiceDate claim_service_date(ClaimState& claim);

// The HI qualifiers of the claim's code list (ICD-9 under 4010).
const segments::DiagnosisQualifiers& claim_diagnosis_qualifiers(const x12out::Guide& guide, ClaimState& claim);

}  // namespace institutional
