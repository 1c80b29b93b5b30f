// Loop 2430 of a service line in both converters: how one earlier payer adjudicated the
// line (SVD), that payer's adjustments (CAS by group code), the adjudication date (DTP 573)
// and, under 5010, the remaining patient liability (AMT EAF). Each converter fills the rows
// from its own adjudication records.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "segments/adjustment_rows.h"
#include "x12out/output.h"

namespace segments {

// One payer's adjudication of a service line, the amounts already converted.
struct LineAdjudication {
    emc::BoundedText<3> key;  // links the row to its adjustment records
    emc::BoundedText<80> payer_identifier;
    emc::BoundedText<4> revenue_code;
    emc::BoundedText<48> procedure_code;
    emc::BoundedText<2> qualifier;
    std::array<emc::BoundedText<2>, 4> modifiers{};
    emc::BoundedText<14> paid_amount;  // 2 implied decimals converted
    emc::BoundedText<14> paid_units;   // 3 implied decimals converted
    emc::BoundedText<6> bundled_line;  // the line the payer combined or split this one with
    emc::BoundedText<8> adjudication_date;
    emc::BoundedText<80> description;
    emc::BoundedText<14> remaining_liability;  // 2 implied decimals converted
};

// The adjudications of one service line, in record order; the rows past 26 are not kept.
class LineAdjudicationRows {
public:
    static constexpr int kRows = 26;

    const LineAdjudication& row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }
    bool full() const { return filled_ >= kRows; }

    // Empties the rows filled so far (only those: a line pays for what it has).
    void clear();
    // The next row to fill, nullptr once the table is full.
    LineAdjudication* add();

private:
    std::array<LineAdjudication, kRows> rows_{};
    int filled_ = 0;
};

// SVD01 the payer identifier; SVD02 the paid amount; SVD03, when the qualifier given is not
// empty, that qualifier, the procedure code, the modifiers up to the first empty one and,
// after a fourth modifier, the description; SVD04 the revenue code given; SVD05 the paid
// units; SVD06 the bundled line number. The caller resolves the qualifier and decides
// whether the revenue code is written.
void SVD_2430(x12out::Output& x12, const LineAdjudication& row, std::string_view qualifier,
              std::string_view revenue_code);

// The whole loop 2430 of one row: SVD as above, the CAS groups of its adjustments, DTP 573
// with the adjudication date and, outside 4010 mode, AMT EAF with the remaining liability.
void write_line_adjudication(x12out::Output& x12, const LineAdjudication& row, std::string_view qualifier,
                             std::string_view revenue_code, const AdjustmentRows& adjustments);

}  // namespace segments
