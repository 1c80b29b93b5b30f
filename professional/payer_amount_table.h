// Amounts a payer reported for the claim: the qualifier/amount pairs of the DC2 records
// under the current DA0 record.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_table.h"

namespace professional {

class PayerAmountTable {
public:
    static constexpr int kRows = 51;
    struct Row {
        emc::BoundedText<3> qualifier;
        emc::BoundedText<14> amount;  // decimal text; "Z" marks an explicit zero
    };

    // Pairs (5,6) .. (43,44) of each DC2 under the current DA0, to the first pair without a
    // qualifier. With zero_flag an amount that converts to "0" is stored as "Z".
    void build(emc::ClaimTable& claim, bool zero_flag);
    int find(std::string_view qualifier, int first_row = 0) const;
    const Row& row(int index) const { return rows_[static_cast<size_t>(index)]; }

private:
    std::array<Row, kRows> rows_{};
};

}  // namespace professional
