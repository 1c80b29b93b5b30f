// Counters and control numbers of the interchange, group and transaction set envelopes,
// kept for the whole run.
#pragma once

#include "emc/bounded_text.h"

namespace x12out {

struct EnvelopeCounters {
    unsigned long interchange_counter = 0;        // ISA segments written so far
    unsigned long groups_in_interchange = 0;
    unsigned long sets_in_group = 0;
    unsigned long transaction_control_number = 0; // never reset
    unsigned long group_sequence = 0;
    emc::BoundedText<6> previous_bht_reference;   // AA0 field 38 as GS last used it
    emc::BoundedText<9> interchange_control_number;
    emc::BoundedText<16> group_control_number;
    char date_ccyymmdd[9] = "";
    char date_yymmdd[7] = "";
    char time_hhmm[5] = "";
};

}  // namespace x12out
