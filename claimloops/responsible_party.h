// Loop 2010BC of the 4010 professional guide: the party responsible for the bill.
#pragma once

#include "x12out/converter_context.h"

namespace claimloops {

// Returns whether NM1 was written; nothing when CB0 field 4 (the name) is blank, for
// dental claims or under 5010.
bool NM1_2010BC(x12out::ConverterContext& ctx);
void N3_2010BC(x12out::ConverterContext& ctx);
void N4_2010BC(x12out::ConverterContext& ctx);

// NM1 and, when it was written, N3 and N4.
void write_responsible_party_loop(x12out::ConverterContext& ctx);

}  // namespace claimloops
