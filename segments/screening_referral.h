// The CRC segment of an EPSDT screening referral at claim level, the same for professional
// and institutional claims.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// CRC01 "ZZ"; CRC02 the referral answer; CRC03 "NU" when the answer begins with "N" (no referral
// given), else the first condition code; CRC04 and CRC05 the second and third condition
// codes; each at most 9. Nothing is written for a blank answer.
void CRC_screening(x12out::Output& x12, std::string_view referral, std::string_view condition_1,
                   std::string_view condition_2, std::string_view condition_3);

}  // namespace segments
