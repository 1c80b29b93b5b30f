// PENDING: the writers of this file are being built.
#include "institutional/claim_information.h"

namespace institutional {

void write_claim_information(x12out::Output&, ClaimState&) {}

}  // namespace institutional
