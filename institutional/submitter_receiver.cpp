// PENDING: the writers of this file are being built.
#include "institutional/submitter_receiver.h"

namespace institutional {

void write_submitter_receiver_loops(x12out::Output&, ClaimState&) {}

}  // namespace institutional
