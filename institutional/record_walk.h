// Visiting the records of one number of the current claim in record order without moving
// the cursor that field access reads that number through.
#pragma once

#include "ub92/record_store.h"

namespace institutional {

// Moves the number's cursor back onto the kept item (onto none when it was on none).
inline void restore_cursor(ub92::RecordStore& records, int number, int kept) {
    for (int item = records.move_cursor(number, ub92::RecordStore::kFirst); item != 0 && item != kept;
         item = records.move_cursor(number, ub92::RecordStore::kNext)) {
    }
}

// Calls visit(item) for each stored record of the number, in order.
template <typename Visit>
void for_each_record(ub92::RecordStore& records, int number, Visit visit) {
    int kept = records.cursor(number);
    for (int item = records.move_cursor(number, ub92::RecordStore::kFirst); item != 0;
         item = records.move_cursor(number, ub92::RecordStore::kNext)) {
        visit(item);
    }
    restore_cursor(records, number, kept);
}

// The claim's first record of the number (0 when it has none).
inline int first_record(ub92::RecordStore& records, int number) {
    int kept = records.cursor(number);
    int first = records.move_cursor(number, ub92::RecordStore::kFirst);
    restore_cursor(records, number, kept);
    return first;
}

}  // namespace institutional
