// Walking the records of one child type that belong to one DA0 or FA0 record.
#pragma once

#include "emc/claim_table.h"
#include "emc/emc_fields.h"
#include "emc/field_value.h"

namespace professional {

// Calls visit(row) for each record of child_type stored under parent, in input order,
// until visit returns false.
template <typename Visit>
void for_each_child(const emc::ClaimTable& claim, int parent, int child_type, Visit visit) {
    for (int row = claim.first_child(parent, child_type); row != 0 && claim.parent_row(row) == parent;
         row = claim.next_row_of_type(row)) {
        if (!visit(row)) return;
    }
}

// Reads a named field of the record of its type in the row (the row given as occurrence).
inline int read_row_field(emc::ClaimTable& claim, int row, emc::FieldRef field, emc::FieldValue& out) {
    return claim.get_EMC_field(field.type, row, field.number, out);
}

}  // namespace professional
