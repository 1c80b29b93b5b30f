// PENDING: the writers of this file are being built.
#include "institutional/line_providers.h"

namespace institutional {

void write_line_provider_loops(x12out::Output&, ClaimState&, int) {}

}  // namespace institutional
