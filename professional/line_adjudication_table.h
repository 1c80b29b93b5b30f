// How earlier payers adjudicated one service line: one entry per FC1 record under the
// current FA0 record, and the adjustments (FC2 records) of one of those payers.
#pragma once

#include <string_view>

#include "emc/claim_table.h"
#include "professional/claim_adjustment_table.h"
#include "segments/line_adjudication.h"

namespace professional {

// One entry per FC1 record: payer key FC1 field 5, adjudicating payer identifier 6,
// procedure code 7, qualifier 8, modifiers 9 to 12, paid amount 13 (2 implied decimals),
// paid units 14 (3 implied decimals), referenced line 15, adjudication date 16, description
// 17, remaining patient liability 18 (2 implied decimals).
class LineAdjudicationTable : public segments::LineAdjudicationRows {
public:
    using Entry = segments::LineAdjudication;

    // The FC1 records under the current FA0 row in record order; the entries past the
    // table's 26 are not kept.
    void build(emc::ClaimTable& claim);
    const Entry& entry(int index) const { return row(index); }
};

// The adjustments one payer made to the current line: groups of four fields from FC2
// fields 7, 11, .. 43 of the FC2 records under the current FA0 row whose field 5 is the
// payer key, to the first group without a group code; rows past 595 are not kept.
class LineAdjustmentTable : public AdjustmentRows {
public:
    void build(emc::ClaimTable& claim, std::string_view payer_key);
};

}  // namespace professional
