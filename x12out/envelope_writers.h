// Writers of the 837 envelope: ISA/IEA, GS/GE, ST/SE, BHT and the 4010 transmission type
// REF, with their control numbers and counters.
#pragma once

#include <string_view>

#include "x12out/converter_context.h"

namespace x12out {

void ISA_0000(ConverterContext& ctx, std::string_view sender_qualifier, std::string_view receiver_qualifier);
void GS_0000(ConverterContext& ctx);
void ST_0000(ConverterContext& ctx);
void BHT_0000(ConverterContext& ctx);
void REF_0000(ConverterContext& ctx);  // transmission type, 4010 only
void SE_0000(ConverterContext& ctx);
void GE_0000(ConverterContext& ctx);
void IEA_0000(ConverterContext& ctx);

// The generated interchange control number: day of the year (+500 from minute 1000 of
// the day), minute of the day modulo 1000, interchange counter modulo 1000, three digits
// each.
void generated_interchange_control_number(const std::tm& time, unsigned long counter, char (&out)[10]);

// The group control number for an AA0 field 38 value; updates the group sequence and the
// previous BHT reference as GS does.
void next_group_control_number(EnvelopeCounters& envelope, std::string_view bht_reference);

}  // namespace x12out
