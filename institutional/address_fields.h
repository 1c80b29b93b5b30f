// An address read from the fields of one record (lines, city, state, postal code, country),
// for the N3 and N4 segments of the provider and other-payer loops.
#pragma once

#include "emc/field_value.h"
#include "institutional/claim_state.h"

namespace institutional {

// Where a record keeps its address; a record without a country names kNoField.
struct AddressRefs {
    ub92::FieldRef line_1;
    ub92::FieldRef line_2;
    ub92::FieldRef city;
    ub92::FieldRef state;
    ub92::FieldRef postal_code;
    ub92::FieldRef country;
};

inline constexpr ub92::FieldRef kNoField{0, 0};  // reads as empty

struct AddressFields {
    emc::FieldValue line_1;
    emc::FieldValue line_2;
    emc::FieldValue city;
    emc::FieldValue state;
    emc::FieldValue postal_code;
    emc::FieldValue country;

    // From the current records of the fields' numbers.
    void read(ClaimState& claim, const AddressRefs& refs) {
        claim.field(refs.line_1, line_1);
        claim.field(refs.line_2, line_2);
        claim.field(refs.city, city);
        claim.field(refs.state, state);
        claim.field(refs.postal_code, postal_code);
        claim.field(refs.country, country);
    }
};

}  // namespace institutional
