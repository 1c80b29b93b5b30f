// The tables of the other payer being written in loop 2320: its claim adjustments (records
// 38) and its payer amounts (records 39), the latter once with the explicit-zero marker for
// AMT and once as converted for MIA and MOA. Kept in the claim state so that a claim fills
// only the rows it has.
#pragma once

#include "segments/adjustment_rows.h"
#include "segments/payer_amount_rows.h"

namespace institutional {

struct OtherPayerTables {
    segments::AdjustmentRows adjustments;
    segments::PayerAmountRows amounts;           // "Z" for an explicit zero (AMT)
    segments::PayerAmountRows reported_amounts;  // as converted (MIA, MOA)
};

}  // namespace institutional
