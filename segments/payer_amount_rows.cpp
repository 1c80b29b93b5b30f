// Filling and searching payer amount rows.
#include "segments/payer_amount_rows.h"

#include <string>

#include "emc/text_helpers.h"

namespace segments {

// Collects a payer's amounts in a fixed table and finds them again by qualifier. Rows keep their
// order of arrival and a qualifier may occur more than once.
void PayerAmountRows::clear() {
    for (int index = 0; index < filled_; ++index) rows_[static_cast<size_t>(index)] = Row{};
    filled_ = 0;
}

bool PayerAmountRows::add(std::string_view qualifier, std::string_view amount, bool zero_marker) {
    if (full()) return false;
    Row& target = rows_[static_cast<size_t>(filled_++)];
    target.qualifier = qualifier;
    std::string decimal = emc::signed_number_to_decimal(amount, 2);
    // The marker is needed because AMT_2300 drops "0" but turns "Z" back into a written "0".
    target.amount = (zero_marker && decimal == "0") ? std::string_view("Z") : std::string_view(decimal);
    return true;
}

int PayerAmountRows::find(std::string_view qualifier, int first_row) const {
    // A negative start counts as 0. To reach a repeated qualifier, search again from the found
    // index plus one.
    for (int index = first_row < 0 ? 0 : first_row; index < filled_; ++index) {
        if (rows_[static_cast<size_t>(index)].qualifier == qualifier) return index;
    }
    return -1;
}

}  // namespace segments
