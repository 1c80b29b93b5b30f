// Adjustments a payer made: the group/reason/amount/quantity groups of adjustment records,
// and the claim's table of them from the DC1 records under the current DA0 record.
#pragma once

#include "emc/claim_table.h"
#include "emc/field_ref.h"
#include "segments/adjustment_rows.h"

namespace professional {

// Adjustment rows filled from the groups of four fields of EMC adjustment records.
class AdjustmentRows : public segments::AdjustmentRows {
protected:
    // Adds the groups of four fields from first_group_code on (at most groups of them) of one
    // record, up to the first group without a group code; false once the table is full.
    bool add_groups(emc::ClaimTable& claim, int row, emc::FieldRef first_group_code, int groups);
};

class ClaimAdjustmentTable : public AdjustmentRows {
public:
    // Groups of four fields from 5, 9, .. 41 of each DC1 under the current DA0, to the
    // first group without a group code.
    void build(emc::ClaimTable& claim);
};

}  // namespace professional
