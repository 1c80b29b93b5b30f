// Choosing the claim's payer record.
#include "ub92/payer_choice.h"

namespace ub92 {

PayerChoice choose_payer(RecordStore& store) {
    emc::FieldValue billed;
    int sequence = 0;
    for (int item = store.move_cursor(30, RecordStore::kFirst); item != 0;
         item = store.move_cursor(30, RecordStore::kNext)) {
        ++sequence;
        store.get_field(30, RecordStore::kCurrent, 28, billed);
        if (billed.at(0) == 'Y') return {item, sequence};
    }
    int first = store.move_cursor(30, RecordStore::kFirst);
    return first == 0 ? PayerChoice{} : PayerChoice{first, 1};
}

}  // namespace ub92
