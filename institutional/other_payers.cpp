// PENDING: the writers of this file are being built.
#include "institutional/other_payers.h"

namespace institutional {

void write_other_payer_loops(x12out::Output&, ClaimState&) {}

}  // namespace institutional
