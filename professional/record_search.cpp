// Cursor-keeping record searches.
#include "professional/record_search.h"

namespace professional {

// Lets a search run across all records while the surrounding payer and line loops keep their
// place: the cursors are noted, the search runs, and both are put back. Row 0 means no row and
// needs its own way back.
void restore_cursor(emc::ClaimTable& claim, int type, int row) {
    if (row != 0) {
        claim.move_cursor(type, row);
    } else {
        // The next link of the last row is no row.
        claim.move_cursor(type, emc::ClaimTable::kLast);
        claim.move_cursor(type, emc::ClaimTable::kNext);
    }
}

int find_first_nonblank(professional::ClaimState& claim, emc::FieldRef field, emc::FieldValue& out) {
    int kept_payer = claim.records.cursor(emc::DA0);
    int kept_line = claim.records.cursor(emc::FA0);
    int row = claim.records.first_nonblank_field(field.type, emc::ClaimTable::kFirst, field.number, out);
    // Both cursors are restored even when nothing was found.
    restore_cursor(claim.records, emc::DA0, kept_payer);
    restore_cursor(claim.records, emc::FA0, kept_line);
    return row;
}

}  // namespace professional
