// Searches over all records of a type in claim table order that leave the record cursors
// of the service lines and payers where the current loop put them.
#pragma once

#include "emc/field_value.h"
#include "professional/claim_state.h"

namespace professional {

// Puts a type's cursor back on a row taken from ClaimTable::cursor, including "no row".
void restore_cursor(emc::ClaimTable& claim, int type, int row);

// The first record of the field's type whose field begins with a non-blank character: its row
// (0 when none) and the field value in out. The DA0 and FA0 cursors are kept.
int find_first_nonblank(professional::ClaimState& claim, emc::FieldRef field, emc::FieldValue& out);

}  // namespace professional
