// Building and searching the claim adjustment table. Only rows filled by the previous
// build are cleared, so a claim pays for the adjustments it has, not for the capacity.
#include "professional/claim_adjustment_table.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "professional/child_records.h"

namespace professional {

void AdjustmentRows::clear() {
    for (int index = 0; index < filled_; ++index) rows_[static_cast<size_t>(index)] = Row{};
    filled_ = 0;
}

bool AdjustmentRows::add_groups(emc::ClaimTable& claim, int row, emc::FieldRef first_group_code, int groups) {
    emc::FieldValue value;
    for (int group = 0; group < groups && filled_ < kRows; ++group) {
        emc::FieldRef group_code = first_group_code.shifted(4 * group);
        read_row_field(claim, row, group_code, value);
        if (value.empty()) break;
        Row& target = rows_[static_cast<size_t>(filled_++)];
        target.group_code = value.view();
        read_row_field(claim, row, group_code.shifted(1), value);
        target.reason_code = value.view();
        read_row_field(claim, row, group_code.shifted(2), value);
        target.amount = emc::signed_number_to_decimal(value.view(), 2);
        read_row_field(claim, row, group_code.shifted(3), value);
        target.quantity = emc::signed_number_to_decimal(value.view(), 3);
    }
    return filled_ < kRows;
}

int AdjustmentRows::find(std::string_view group_code, int first_row) const {
    for (int index = first_row < 0 ? 0 : first_row; index < filled_; ++index) {
        if (rows_[static_cast<size_t>(index)].group_code == group_code) return index;
    }
    return -1;
}

void ClaimAdjustmentTable::build(emc::ClaimTable& claim) {
    clear();
    for_each_child(claim, claim.cursor(emc::DA0), emc::DC1,
                   [&](int row) { return add_groups(claim, row, emc::fields::dc1::adjustment_1_group_code, 10); });
}

}  // namespace professional
