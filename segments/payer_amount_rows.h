// The amounts a payer reported for a claim (qualifier and amount), as the AMT, MIA and MOA
// writers of the other-payer loops read them in both converters. Each converter fills it
// from its own payer amount records.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"

namespace segments {

class PayerAmountRows {
public:
    static constexpr int kRows = 51;
    struct Row {
        emc::BoundedText<3> qualifier;
        emc::BoundedText<14> amount;  // decimal text; "Z" marks an explicit zero
    };

    // The first row from first_row on with the qualifier, -1 when none.
    int find(std::string_view qualifier, int first_row = 0) const;
    const Row& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }
    bool full() const { return filled_ >= kRows; }

    void clear();
    // Adds a row from the fields as read (the amount with 2 implied decimals). With
    // zero_marker an amount that converts to "0" is stored as "Z", so that the amount rule
    // writes it instead of skipping it. False (nothing added) once the table is full.
    bool add(std::string_view qualifier, std::string_view amount, bool zero_marker);

private:
    std::array<Row, kRows> rows_{};
    int filled_ = 0;
};

}  // namespace segments
