// Building the line adjudication and line adjustment tables from the FC1 and FC2 records
// of the current service line.
#include "professional/line_adjudication_table.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "professional/child_records.h"

namespace professional {

void LineAdjudicationTable::build(emc::ClaimTable& claim) {
    for (int index = 0; index < filled_; ++index) entries_[static_cast<size_t>(index)] = Entry{};
    filled_ = 0;
    emc::FieldValue value;
    for_each_child(claim, claim.cursor(emc::FA0), emc::FC1, [&](int row) {
        Entry& entry = entries_[static_cast<size_t>(filled_++)];
        auto read = [&](int field) -> std::string_view {
            claim.get_EMC_field(emc::FC1, row, field, value);
            return value.view();
        };
        entry.payer_key = read(5);
        entry.payer_identifier = read(6);
        entry.procedure_code = read(7);
        entry.qualifier = read(8);
        for (int modifier = 0; modifier < 4; ++modifier)
            entry.modifiers[static_cast<size_t>(modifier)] = read(9 + modifier);
        entry.paid_amount = emc::signed_number_to_decimal(read(13), 2);
        entry.paid_units = emc::signed_number_to_decimal(read(14), 3);
        entry.referenced_line = read(15);
        entry.adjudication_date = read(16);
        entry.description = read(17);
        entry.remaining_liability = emc::signed_number_to_decimal(read(18), 2);
        return filled_ < kEntries;
    });
}

void LineAdjustmentTable::build(emc::ClaimTable& claim, std::string_view payer_key) {
    clear();
    emc::FieldValue value;
    for_each_child(claim, claim.cursor(emc::FA0), emc::FC2, [&](int row) {
        claim.get_EMC_field(emc::FC2, row, 5, value);
        if (value.view() != payer_key) return true;
        return add_groups(claim, emc::FC2, row, 7, 43);
    });
}

}  // namespace professional
