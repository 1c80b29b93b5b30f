// Providers of one service line (JAL records under the line's FA0 record, with their
// identifiers from the JAM records of the same line), in the layout of the claim's
// provider table.
#pragma once

#include <array>
#include <string_view>

#include "emc/claim_table.h"
#include "professional/provider_table.h"

namespace professional {

class LineProviderTable : public ProviderEntryTable {
public:
    // Rebuilds the table from the JAL records of the current FA0 record; a line with more
    // than nine JAL records keeps the first nine.
    void build(emc::ClaimTable& claim, bool mode_4010);
};

// Fills an entry from one JAL record and the JAM records of its line that carry the same
// link value (JAL field 2); the primary identifier is chosen as for the claim's providers.
// Only the items the record sets are written: pass a cleared entry.
void build_line_provider_entry(emc::ClaimTable& claim, int jal_row, bool mode_4010, segments::ProviderEntry& entry);

}  // namespace professional
