// Building the line adjudication and line adjustment tables from the FC1 and FC2 records
// of the current service line.
#include "professional/line_adjudication_table.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "professional/child_records.h"

namespace professional {

// Both builds walk the child records of the current FA0 row, so the FA0 cursor must already stand
// on the wanted service line. The old rows are cleared first, and the callback's result then
// steers the walk: true goes on, false ends it.
void LineAdjudicationTable::build(emc::ClaimTable& claim) {
    clear();
    emc::FieldValue value;
    for_each_child(claim, claim.cursor(emc::FA0), emc::FC1, [&](int row) {
        Entry& entry = *add();
        auto read = [&](emc::FieldRef field) -> std::string_view {
            // Each read refills the same value, so a returned view must be used before the next
            // read.
            read_row_field(claim, row, field, value);
            return value.view();
        };
        namespace fc1 = emc::fields::fc1;
        entry.key = read(fc1::payer_key);
        entry.payer_identifier = read(fc1::payer_id);
        entry.procedure_code = read(fc1::procedure_code);
        entry.qualifier = read(fc1::product_id_qualifier);
        for (int modifier = 0; modifier < 4; ++modifier)
            entry.modifiers[static_cast<size_t>(modifier)] = read(fc1::modifier_1.shifted(modifier));
        // Digits 12345 stand for 123.45 here, while paid units 1500 stand for 1.5.
        entry.paid_amount = emc::signed_number_to_decimal(read(fc1::paid_amount), 2);
        entry.paid_units = emc::signed_number_to_decimal(read(fc1::paid_units), 3);
        entry.bundled_line = read(fc1::bundled_line_number);
        entry.adjudication_date = read(fc1::adjudication_date);
        entry.description = read(fc1::procedure_description);
        entry.remaining_liability = emc::signed_number_to_decimal(read(fc1::remaining_patient_liability), 2);
        return !full();
    });
}

void LineAdjustmentTable::build(emc::ClaimTable& claim, std::string_view payer_key) {
    clear();
    emc::FieldValue value;
    for_each_child(claim, claim.cursor(emc::FA0), emc::FC2, [&](int row) {
        read_row_field(claim, row, emc::fields::fc2::payer_key, value);
        // Another payer's record is skipped without ending the walk, so one payer's records need
        // not be consecutive.
        if (value.view() != payer_key) return true;
        // Ten groups of four fields start at 7 + 4 * 0 = 7 through 7 + 4 * 9 = 43.
        return add_groups(claim, row, emc::fields::fc2::adjustment_1_group_code, 10);
    });
}

}  // namespace professional
