// Guide selection and batch control, run at the start of every claim: which guide the
// claim is written under, and which open envelopes must close before it.
#pragma once

#include "x12out/converter_context.h"

namespace x12out {

// Sets dental mode, the guide identifier, test marker, addenda code and mode flags from
// BA0 field 3 and AA0 field 50; raises the breaks a change of guide needs.
void select_guide(ConverterContext& ctx);

// Acts on the envelope break flags (and AA0 field 48, once per file header): writes SE,
// GE and IEA as needed and lowers the loop position; clears the flags.
void batch_control(ConverterContext& ctx);

// Closes whatever is open, innermost first: SE, GE, IEA.
void close_open_envelopes(ConverterContext& ctx, bool transaction, bool group, bool interchange);

}  // namespace x12out
