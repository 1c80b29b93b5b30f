// The writers of one institutional service line (loop 2400 and its loops 2410 and 2430),
// and the line they write: one slot of a record 50, 60 or 61.
#pragma once

#include <string_view>

#include "emc/bounded_text.h"
#include "institutional/claim_state.h"
#include "institutional/line_records.h"
#include "x12out/output.h"

namespace institutional {

struct ServiceLine {
    int item = 0;  // the stored record 50, 60 or 61
    const LineRecordKind* kind = nullptr;
    const ub92::LineSlotFields* slot = nullptr;
    int drug_item = 0;  // the record's drug data child (66), 0 for none
};

// LX01 the claim's line counter.
void LX_2400(x12out::Output& x12, const ClaimState& claim);

// SV2: revenue code, procedure composite, charge, unit qualifier and units, the 4010 rate
// and the non-covered charge.
void SV2_2400(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line);

// One PWK per paperwork child of kind "PWK" of the line record, at most 11.
void PWK_2400(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line);

// The service dates as DTP 472 writes them: "D8" and the from-date (at most 8), or "RD8"
// and from-date, "-", through-date (at most 8 each) when the through-date is present, not
// zeros and differs; an empty value when the from-date is blank or zeros.
struct ServiceDateRange {
    std::string_view format = "D8";
    emc::BoundedText<17> value;
};
ServiceDateRange service_date_range(std::string_view from, std::string_view through);

// In 4010 mode DTP 866 with the assessment date when there is one; otherwise DTP 472 with
// the service dates.
void DTP_2400(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line);

// REF 6R with the line item control number (5010), AMT GT with the tax amount and AMT N8
// with the facility tax amount.
void write_line_references(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line);

// Loop 2410 from the line record's drug data (lines of records 60 and 61): LIN, CTP, REF,
// only when the drug code is present.
void write_drug_identification(x12out::Output& x12, const ClaimState& claim, const ServiceLine& line);

// Loops 2430 from the adjudication rows of the line record (claim.line_tables.adjudications,
// built once per record): SVD, CAS, DTP 573, AMT EAF per row.
void write_line_adjudication(x12out::Output& x12, ClaimState& claim, const ServiceLine& line);

}  // namespace institutional
