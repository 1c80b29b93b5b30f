// One claim of the run: guide selection and batch control, the envelope and hierarchy
// levels the claim needs, its loops in X12 order, and the breaks it asks for.
#pragma once

#include "x12out/converter_context.h"

namespace profconv {

void convert_claim(x12out::ConverterContext& ctx);

}  // namespace profconv
