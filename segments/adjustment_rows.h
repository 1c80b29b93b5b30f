// The rows of an adjustment table (group code, reason code, amount, quantity) as the CAS
// writers read them, for the claim and line adjustments of both converters. Each converter
// fills it from its own adjustment records.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"

namespace segments {

class AdjustmentRows {
public:
    static constexpr int kRows = 595;
    struct Row {
        emc::BoundedText<2> group_code;
        emc::BoundedText<5> reason_code;
        emc::BoundedText<14> amount;    // 2 implied decimals converted
        emc::BoundedText<14> quantity;  // 3 implied decimals converted
    };

    // The first row from first_row on with the group code, -1 when none.
    int find(std::string_view group_code, int first_row = 0) const;
    const Row& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }
    bool full() const { return filled_ >= kRows; }

    // Empties the rows filled so far (only those: a claim pays for what it has).
    void clear();
    // Adds a row from the fields as read: the amount with 2 implied decimals, the quantity
    // with 3; false (nothing added) once the table is full.
    bool add(std::string_view group_code, std::string_view reason_code, std::string_view amount,
             std::string_view quantity);

private:
    std::array<Row, kRows> rows_{};
    int filled_ = 0;
};

}  // namespace segments
