// PENDING: the writers of this file are being built.
#include "institutional/subscriber_loops.h"

namespace institutional {

void write_subscriber_loops(x12out::Output&, ClaimState&) {}

}  // namespace institutional
