// CLM02 of an institutional claim: the covered and the non-covered charges of the claim
// trailer added up.
#pragma once

#include <string>
#include <string_view>

namespace institutional {

// The two amounts (2 implied decimals, overpunched sign allowed) converted and added; the
// sum is taken as a count of cents in fifteen digits and converted back, so "0" for a
// zero total. A negative total keeps its sign ("-12.34"). When either holds something that
// is no number the total is unknown and empty.
std::string claim_total_charge(std::string_view covered, std::string_view non_covered);

}  // namespace institutional
