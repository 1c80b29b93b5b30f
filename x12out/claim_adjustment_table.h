// Claim adjustments a payer made: the group/reason/amount/quantity groups of the DC1
// records under the current DA0 record.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_table.h"

namespace x12out {

class ClaimAdjustmentTable {
public:
    static constexpr int kRows = 595;
    struct Row {
        emc::BoundedText<2> group_code;
        emc::BoundedText<5> reason_code;
        emc::BoundedText<14> amount;    // 2 implied decimals converted
        emc::BoundedText<14> quantity;  // 3 implied decimals converted
    };

    // Groups of four fields from 5, 9, .. 41 of each DC1 under the current DA0, to the
    // first group without a group code.
    void build(emc::ClaimTable& claim);
    int find(std::string_view group_code, int first_row = 0) const;
    const Row& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }

private:
    std::array<Row, kRows> rows_{};
    int filled_ = 0;
};

}  // namespace x12out
