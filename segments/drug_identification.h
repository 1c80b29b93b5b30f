// Loop 2410 of a service line in both converters: the national drug code (LIN), the drug
// quantity and price (CTP) and the prescription or link number (REF), from the values each
// converter reads from its own drug record.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// LIN01 empty, LIN02 the product qualifier, LIN03 the drug code.
void LIN_2410(x12out::Output& x12, std::string_view qualifier, std::string_view drug_code);

// Nothing unless the unit price or the quantity holds a digit other than zero. CTP01 and
// CTP02 empty; CTP03 the unit price (3 implied decimals) in 4010 mode, else empty; CTP04
// the quantity (3 implied decimals); CTP05 the unit, "UN" when blank, at most 2.
void CTP_2410(x12out::Output& x12, std::string_view unit_price, std::string_view quantity, std::string_view unit);

// REF01 the qualifier ("XZ" when blank), REF02 the number cut to 30/50 and trimmed; nothing
// without a number.
void REF_2410(x12out::Output& x12, std::string_view qualifier, std::string_view number);

}  // namespace segments
