// How earlier payers adjudicated one service line: one entry per FC1 record under the
// current FA0 record, and the adjustments (FC2 records) of one of those payers.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_limits.h"
#include "emc/claim_table.h"
#include "professional/claim_adjustment_table.h"

namespace professional {

class LineAdjudicationTable {
public:
    static constexpr int kEntries = 26;
    struct Entry {
        emc::BoundedText<2> payer_key;                   // FC1 field 5
        emc::BoundedText<80> payer_identifier;           // FC1 field 6: SVD01
        emc::BoundedText<48> procedure_code;             // FC1 field 7
        emc::BoundedText<2> qualifier;                   // FC1 field 8
        std::array<emc::BoundedText<2>, 4> modifiers{};  // FC1 fields 9 to 12
        emc::BoundedText<14> paid_amount;                // FC1 field 13, 2 implied decimals
        emc::BoundedText<14> paid_units;                 // FC1 field 14, 3 implied decimals
        emc::BoundedText<6> referenced_line;             // FC1 field 15
        emc::BoundedText<8> adjudication_date;           // FC1 field 16
        emc::BoundedText<80> description;                // FC1 field 17
        emc::BoundedText<14> remaining_liability;        // FC1 field 18, 2 implied decimals
    };

    // The FC1 records under the current FA0 row in record order; the entries past the
    // table's 26 are not kept.
    void build(emc::ClaimTable& claim);
    int filled() const { return filled_; }
    const Entry& entry(int index) const { return entries_[static_cast<size_t>(index)]; }

private:
    std::array<Entry, kEntries> entries_{};
    int filled_ = 0;
};

// The adjustments one payer made to the current line: groups of four fields from FC2
// fields 7, 11, .. 43 of the FC2 records under the current FA0 row whose field 5 is the
// payer key, to the first group without a group code; rows past 595 are not kept.
class LineAdjustmentTable : public AdjustmentRows {
public:
    void build(emc::ClaimTable& claim, std::string_view payer_key);
};

}  // namespace professional
