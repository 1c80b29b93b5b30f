// PENDING: the writers of this file are being built.
#include "institutional/service_lines.h"

namespace institutional {

void write_service_lines(x12out::Output&, ClaimState&) {}

}  // namespace institutional
