// One-character "Y" flags of the input: suppression flags of the claim, repeat and force
// flags of a service line.
#pragma once

#include "emc/field_value.h"
#include "professional/claim_state.h"

namespace professional {

// True when the field of the current record of the type (for a line child record, the
// current line's) holds exactly "Y".
inline bool flag_is_yes(professional::ClaimState& claim, emc::FieldRef field) {
    emc::FieldValue value;
    claim.field(field, value);
    return value.view() == "Y";
}

// True when the field's first character is "Y", whatever follows (the claim's suppression
// flags are read this way).
inline bool flag_begins_with_yes(professional::ClaimState& claim, emc::FieldRef field) {
    emc::FieldValue value;
    claim.field(field, value);
    return value.at(0) == 'Y';
}

}  // namespace professional
