// The loops and segments of a service line beyond its own 2400 data: the certification
// and condition segments (CR1, CR2, CR3, CR5, CRC), drug identification (2410), line
// adjudication (2430) and form identification (2440).
#pragma once

#include <string_view>

#include "professional/claim_state.h"

namespace lineloops {

// Certification and condition segments in their order (CR2 and CR5 under 4010 only).
void CR1_2400(x12out::Output& x12, professional::ClaimState& claim);
void CR2_2400(x12out::Output& x12, professional::ClaimState& claim);
void CR3_2400(x12out::Output& x12, professional::ClaimState& claim);
void CR5_2400(x12out::Output& x12, professional::ClaimState& claim);
void CRC_2400_ambulance(x12out::Output& x12, professional::ClaimState& claim);
void CRC_2400_hospice(x12out::Output& x12, professional::ClaimState& claim);
void CRC_2400_equipment(x12out::Output& x12, professional::ClaimState& claim);
void write_line_certifications(x12out::Output& x12, professional::ClaimState& claim);

// Whether the line's record differs from the claim-level record of the same type at any
// of the 1-based column ranges, comparing the stored (zero-filled) rows and never reading
// past them.
struct ColumnRange {
    size_t first;
    size_t last;
};
bool record_columns_differ(std::string_view line_record, std::string_view claim_record,
                           const ColumnRange* ranges, size_t range_count);

// Loop 2410: LIN returns whether it was written; CTP and REF follow only then.
bool LIN_2410(x12out::Output& x12, professional::ClaimState& claim);
void CTP_2410(x12out::Output& x12, professional::ClaimState& claim);
void REF_2410(x12out::Output& x12, professional::ClaimState& claim);
void write_drug_identification(x12out::Output& x12, professional::ClaimState& claim);

// Loop 2430 of the current line: SVD, CAS, DTP 573 and (5010) AMT EAF per payer.
void write_line_adjudication(x12out::Output& x12, professional::ClaimState& claim);

// Loop 2440: LQ sets the line's form (claim.adjudication.form), FRM answers its questions.
void LQ_2440(x12out::Output& x12, professional::ClaimState& claim);
void FRM_2440(x12out::Output& x12, professional::ClaimState& claim);

// The form table position of a normalized form, -1 when it is not there: the first five
// characters must agree.
int form_index(std::string_view normalized_form);
// The letters and digits among the first six characters of a form text.
size_t normalize_form(std::string_view form_text, char (&normalized)[7]);

}  // namespace lineloops
