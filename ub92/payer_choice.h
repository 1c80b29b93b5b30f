// The payer a UB-92 claim is billed to: the first record 30 whose field 28 begins with
// "Y", else the first record 30; its position among the claim's records 30 is the payer
// sequence number.
#pragma once

#include "ub92/record_store.h"

namespace ub92 {

struct PayerChoice {
    int item = 0;      // the record 30 chosen, 0 when the claim has none
    int sequence = 0;  // 1-based position among the records 30, 0 when none
};

// Chooses the payer and leaves the record 30 cursor on it (its records 31 to 37 are read
// through that cursor).
PayerChoice choose_payer(RecordStore& store);

}  // namespace ub92
