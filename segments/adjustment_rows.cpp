// Filling and searching adjustment rows.
#include "segments/adjustment_rows.h"

#include "emc/text_helpers.h"

namespace segments {

void AdjustmentRows::clear() {
    for (int index = 0; index < filled_; ++index) rows_[static_cast<size_t>(index)] = Row{};
    filled_ = 0;
}

bool AdjustmentRows::add(std::string_view group_code, std::string_view reason_code, std::string_view amount,
                         std::string_view quantity) {
    if (full()) return false;
    Row& target = rows_[static_cast<size_t>(filled_++)];
    target.group_code = group_code;
    target.reason_code = reason_code;
    target.amount = emc::signed_number_to_decimal(amount, 2);
    target.quantity = emc::signed_number_to_decimal(quantity, 3);
    return true;
}

int AdjustmentRows::find(std::string_view group_code, int first_row) const {
    for (int index = first_row < 0 ? 0 : first_row; index < filled_; ++index) {
        if (rows_[static_cast<size_t>(index)].group_code == group_code) return index;
    }
    return -1;
}

}  // namespace segments
