// The PRV segment of the billing provider level: the provider's taxonomy code with its role
// and code list qualifier under the claim's guide.
#pragma once

#include <string_view>

#include "x12out/output.h"

namespace segments {

// PRV01 "PT" under 4010 when the role hint is "PT", else "BI"; PRV02 "ZZ" (4010) or "PXC"
// (5010); PRV03 the taxonomy code cut to 30/50 and trimmed. A PRV without taxonomy code is
// not written.
void PRV_billing_provider(x12out::Output& x12, std::string_view role_hint, std::string_view taxonomy);

}  // namespace segments
