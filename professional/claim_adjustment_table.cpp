// Building the claim adjustment table from EMC adjustment records.
#include "professional/claim_adjustment_table.h"

#include "emc/field_value.h"
#include "professional/child_records.h"

namespace professional {

bool AdjustmentRows::add_groups(emc::ClaimTable& claim, int row, emc::FieldRef first_group_code, int groups) {
    emc::FieldValue group_code, reason_code, amount, quantity;
    for (int group = 0; group < groups && !full(); ++group) {
        emc::FieldRef first = first_group_code.shifted(4 * group);
        read_row_field(claim, row, first, group_code);
        if (group_code.empty()) break;
        read_row_field(claim, row, first.shifted(1), reason_code);
        read_row_field(claim, row, first.shifted(2), amount);
        read_row_field(claim, row, first.shifted(3), quantity);
        add(group_code, reason_code, amount, quantity);
    }
    return !full();
}

void ClaimAdjustmentTable::build(emc::ClaimTable& claim) {
    clear();
    for_each_child(claim, claim.cursor(emc::DA0), emc::DC1,
                   [&](int row) { return add_groups(claim, row, emc::fields::dc1::adjustment_1_group_code, 10); });
}

}  // namespace professional
