// Filling the line adjudication and line adjustment tables from the children of a line
// record.
#include "institutional/line_adjudication_table.h"

#include "emc/field_value.h"
#include "emc/text_helpers.h"
#include "institutional/claim_state.h"

namespace institutional {

void build_line_adjudications(const ClaimState& claim, int line_item, const LineRecordKind& kind,
                              segments::LineAdjudicationRows& rows) {
    rows.clear();
    const AdjudicationRefs& f = kind.adjudication;
    emc::FieldValue value;
    for (int item = claim.records.first_child(line_item, f.key.record); item != 0;
         item = claim.records.next_sibling(item)) {
        segments::LineAdjudication* row = rows.add();
        if (row == nullptr) return;
        auto read = [&](ub92::FieldRef field) -> std::string_view {
            claim.item_field(item, field, value);
            return value.view();
        };
        row->key = read(f.key);
        row->payer_identifier = read(f.payer_identifier);
        row->revenue_code = read(f.revenue_code);
        row->procedure_code = read(f.procedure_code);
        row->qualifier = read(f.procedure_qualifier);
        for (size_t modifier = 0; modifier < row->modifiers.size(); ++modifier) {
            row->modifiers[modifier] = read(f.modifier_1.shifted(static_cast<int>(modifier)));
        }
        row->paid_amount = emc::signed_number_to_decimal(read(f.paid_amount), 2);
        row->paid_units = emc::signed_number_to_decimal(read(f.paid_units), 3);
        row->bundled_line = read(f.bundled_line_number);
        row->adjudication_date = read(f.adjudication_date);
        row->description = read(f.description);
        row->remaining_liability = emc::signed_number_to_decimal(read(f.remaining_liability), 2);
    }
}

void build_line_adjustments(const ClaimState& claim, int line_item, const LineRecordKind& kind, std::string_view key,
                            segments::AdjustmentRows& rows) {
    rows.clear();
    const AdjustmentRefs& f = kind.adjustment;
    emc::FieldValue group, reason, amount, quantity;
    for (int item = claim.records.first_child(line_item, f.key.record); item != 0;
         item = claim.records.next_sibling(item)) {
        claim.item_field(item, f.key, group);
        if (group.view() != key) continue;
        for (int g = 0; g < AdjustmentRefs::kGroups; ++g) {
            ub92::FieldRef group_code = f.first_group_code.shifted(4 * g);
            claim.item_field(item, group_code, group);
            if (group.empty()) break;
            claim.item_field(item, group_code.shifted(1), reason);
            claim.item_field(item, group_code.shifted(2), amount);
            claim.item_field(item, group_code.shifted(3), quantity);
            if (!rows.add(group.view(), reason.view(), amount.view(), quantity.view())) return;
        }
    }
}

}  // namespace institutional
