// PENDING: the writers of this file are being built.
#include "institutional/patient_loops.h"

namespace institutional {

void write_patient_loops(x12out::Output&, ClaimState&) {}

}  // namespace institutional
