// Loop 2010BA: the subscriber's name, address, demographics and references, then the
// property-and-casualty reference and contact.
#pragma once

#include "x12out/converter_context.h"

namespace claimloops {

void NM1_2010BA(x12out::ConverterContext& ctx);
// Address and demographics come from the subscriber's DA2/DA0 fields, or from the claim
// record when the patient is the subscriber.
void N3_2010BA(x12out::ConverterContext& ctx);
void N4_2010BA(x12out::ConverterContext& ctx);
void DMG_2010BA(x12out::ConverterContext& ctx);
void REF_2010BA(x12out::ConverterContext& ctx);
// Patient is subscriber: the first "Y4" reference and, when there was one under 5010,
// the subscriber's contact.
void property_casualty_2010BA(x12out::ConverterContext& ctx);

// The whole loop in its order.
void write_subscriber_name_loop(x12out::ConverterContext& ctx);

}  // namespace claimloops
