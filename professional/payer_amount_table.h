// Amounts a payer reported for the claim: the qualifier/amount pairs of the DC2 records
// under the current DA0 record.
#pragma once

#include "emc/claim_table.h"
#include "segments/payer_amount_rows.h"

namespace professional {

class PayerAmountTable : public segments::PayerAmountRows {
public:
    // Pairs (5,6) .. (43,44) of each DC2 under the current DA0, to the first pair without a
    // qualifier. With zero_flag an amount that converts to "0" is stored as "Z".
    void build(emc::ClaimTable& claim, bool zero_flag);
};

}  // namespace professional
