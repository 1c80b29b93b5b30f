// Building and searching the payer amount table.
#include "professional/payer_amount_table.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "professional/child_records.h"

namespace professional {

void PayerAmountTable::build(emc::ClaimTable& claim, bool zero_flag) {
    for (Row& row : rows_) row = Row{};
    int filled = 0;
    emc::FieldValue qualifier;
    emc::FieldValue amount;
    for_each_child(claim, claim.cursor(emc::DA0), emc::DC2, [&](int row) {
        for (int pair = 0; pair < 20 && filled < kRows; ++pair) {
            emc::FieldRef qualifier_field = emc::fields::dc2::amount_1_qualifier.shifted(2 * pair);
            read_row_field(claim, row, qualifier_field, qualifier);
            if (qualifier.empty()) break;
            read_row_field(claim, row, qualifier_field.shifted(1), amount);
            Row& target = rows_[static_cast<size_t>(filled++)];
            target.qualifier = qualifier.view();
            std::string decimal = emc::signed_number_to_decimal(amount.view(), 2);
            target.amount = (zero_flag && decimal == "0") ? std::string_view("Z") : std::string_view(decimal);
        }
        return filled < kRows;
    });
}

int PayerAmountTable::find(std::string_view qualifier, int first_row) const {
    for (int index = first_row < 0 ? 0 : first_row; index < kRows; ++index) {
        if (rows_[static_cast<size_t>(index)].qualifier == qualifier) return index;
    }
    return -1;
}

}  // namespace professional
