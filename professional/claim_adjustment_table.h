// Adjustments a payer made: the group/reason/amount/quantity groups of adjustment records,
// and the claim's table of them from the DC1 records under the current DA0 record.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_table.h"
#include "emc/field_ref.h"

namespace professional {

// Adjustment groups (group code, reason code, amount, quantity) as read from adjustment
// records, at most kRows of them in the order read.
class AdjustmentRows {
public:
    static constexpr int kRows = 595;
    struct Row {
        emc::BoundedText<2> group_code;
        emc::BoundedText<5> reason_code;
        emc::BoundedText<14> amount;    // 2 implied decimals converted
        emc::BoundedText<14> quantity;  // 3 implied decimals converted
    };

    int find(std::string_view group_code, int first_row = 0) const;
    const Row& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }

protected:
    // Empties the rows filled so far (only those: a claim pays for what it has).
    void clear();
    // Adds the groups of four fields from first_field on (the last group starting at
    // last_field) of one record, up to the first group without a group code; false once
    // the table is full.
    bool add_groups(emc::ClaimTable& claim, int row, emc::FieldRef first_group_code, int groups);

private:
    std::array<Row, kRows> rows_{};
    int filled_ = 0;
};

class ClaimAdjustmentTable : public AdjustmentRows {
public:
    // Groups of four fields from 5, 9, .. 41 of each DC1 under the current DA0, to the
    // first group without a group code.
    void build(emc::ClaimTable& claim);
};

}  // namespace professional
