// How earlier payers adjudicated the lines of one line record: the adjudication rows from
// its adjudication children (58 under 50, 68 under 60 and 61) and, for one row, the
// adjustments from its adjustment children (59, 69) that carry the row's key.
#pragma once

#include <string_view>

#include "institutional/line_records.h"
#include "segments/adjustment_rows.h"
#include "segments/line_adjudication.h"

namespace institutional {

class ClaimState;

// Kept with the claim so that the tables are filled in place, line after line.
struct LineAdjudicationTables {
    segments::LineAdjudicationRows adjudications;
    segments::AdjustmentRows adjustments;
};

// Every adjudication child of the line record in record order, up to the table's 26 rows:
// key, payer identifier, revenue code, procedure code and qualifier, four modifiers, paid
// amount (2 implied decimals), paid units (3), bundled line number, adjudication date,
// description and remaining patient liability (2).
void build_line_adjudications(const ClaimState& claim, int line_item, const LineRecordKind& kind,
                              segments::LineAdjudicationRows& rows);

// Every adjustment child of the line record whose key equals the given one, in record
// order, whatever the keys of the records between them: each gives its groups of four
// fields up to the first without a group code; rows past the table's 595 are not kept.
void build_line_adjustments(const ClaimState& claim, int line_item, const LineRecordKind& kind, std::string_view key,
                            segments::AdjustmentRows& rows);

}  // namespace institutional
