// CAS segments of loops 2320 and 2430: an adjustment table's rows grouped by claim
// adjustment group code, six reason/amount/quantity triplets per segment at most.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// The group codes in the order their CAS segments are written.
inline constexpr std::string_view kAdjustmentGroupOrder[] = {"CO", "CR", "OA", "PI", "PR"};
inline constexpr int kTripletsPerSegment = 6;

// For each group code in order, the rows with that code in table order: CAS01 the group,
// then reason code, amount and quantity (empty when "0") per row. A full segment is
// emitted and a new one begun; the last one of a group is emitted with minimum length 7,
// so a group without rows writes nothing. Table needs find(group, first_row) and row(i)
// with group_code, reason_code, amount and quantity.
template <typename Table>
void write_adjustment_groups(x12out::Output& x12, const Table& table) {
    x12out::SegmentBuffer& seg = x12.segment;
    for (std::string_view group : kAdjustmentGroupOrder) {
        seg.begin("CAS");
        seg.element(group);
        int triplets = 0;
        for (int row = table.find(group, 0); row >= 0; row = table.find(group, row + 1)) {
            if (triplets == kTripletsPerSegment) {
                x12.emit(1, 0);
                seg.begin("CAS");
                seg.element(group);
                triplets = 0;
            }
            const auto& adjustment = table.row(row);
            seg.element(adjustment.reason_code.view());
            seg.element(adjustment.amount.view());
            seg.element(adjustment.quantity == "0" ? std::string_view() : adjustment.quantity.view());
            ++triplets;
        }
        x12.emit(1, 7);
    }
}

}  // namespace segments
