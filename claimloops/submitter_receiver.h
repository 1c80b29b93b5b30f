// Loops 1000A (submitter name and contact) and 1000B (receiver name), written once at the
// start of every transaction set.
#pragma once

#include "x12out/converter_context.h"

namespace claimloops {

void NM1_1000A(x12out::ConverterContext& ctx);
// One PER from the first AA1 record, a second one from the next AA1 record when it holds
// a communication number.
void PER_1000A(x12out::ConverterContext& ctx);
void NM1_1000B(x12out::ConverterContext& ctx);

// The three writers in their order.
void write_submitter_receiver_loops(x12out::ConverterContext& ctx);

}  // namespace claimloops
