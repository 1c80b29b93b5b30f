// The CN1 contract information segment, written at claim level (CA0 fields 33-38) and for
// a service line (FB1 fields 29-34) from six consecutive fields of one record.
#pragma once

#include "professional/claim_state.h"

namespace segments {

// CN1 from the record's fields first_field .. first_field + 5: contract type code (padded
// to two characters), amount, percent, code, terms discount percent and version.
void write_contract_information(x12out::Output& x12, professional::ClaimState& claim, int type, int first_field);

}  // namespace segments
