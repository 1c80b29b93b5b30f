// Comparing a line's record with the claim-level record of the same type at fixed columns
// of the stored rows.
#include "lineloops/line_supplements.h"

namespace lineloops {

bool record_columns_differ(std::string_view line_record, std::string_view claim_record,
                           const ColumnRange* ranges, size_t range_count) {
    for (size_t r = 0; r < range_count; ++r) {
        for (size_t column = ranges[r].first; column <= ranges[r].last; ++column) {
            size_t offset = column - 1;
            // A column past a stored row reads as absent in both, so it never differs.
            char line_char = offset < line_record.size() ? line_record[offset] : '\0';
            char claim_char = offset < claim_record.size() ? claim_record[offset] : '\0';
            if (line_char != claim_char) return true;
        }
    }
    return false;
}

}  // namespace lineloops
