// Building the payer amount table from EMC payer amount records.
#include "professional/payer_amount_table.h"

#include "emc/field_value.h"
#include "professional/child_records.h"

namespace professional {

// Flattens the qualifier/amount pairs of the DC2 records under the current DA0 row into one list,
// stopping once the table is full.
void PayerAmountTable::build(emc::ClaimTable& claim, bool zero_flag) {
    clear();
    emc::FieldValue qualifier;
    emc::FieldValue amount;
    for_each_child(claim, claim.cursor(emc::DA0), emc::DC2, [&](int row) {
        for (int pair = 0; pair < 20 && !full(); ++pair) {
            // Pair 0 is fields 5 and 6, pair 19 is fields 43 and 44.
            emc::FieldRef qualifier_field = emc::fields::dc2::amount_1_qualifier.shifted(2 * pair);
            read_row_field(claim, row, qualifier_field, qualifier);
            // Ends this record only; the next DC2 is still read.
            if (qualifier.empty()) break;
            read_row_field(claim, row, qualifier_field.shifted(1), amount);
            add(qualifier, amount, zero_flag);
        }
        return !full();
    });
}

}  // namespace professional
