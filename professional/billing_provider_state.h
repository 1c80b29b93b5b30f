// What the billing provider loops keep from one 2000A loop to the next: the billing
// display name for PER 2010AA, where the billing address came from, and the six texts
// that decide whether the pay-to provider is the billing provider.
#pragma once

#include "emc/bounded_text.h"
#include "emc/claim_limits.h"

namespace professional {

struct BillingProviderState {
    // NM1 2010AA and NM1 2010AB stay below this length whatever the input holds (names and
    // identifiers are cut to their element widths), so a kept text is never cut.
    static constexpr size_t kComparisonTextWidth = 512;
    using ComparisonText = emc::BoundedText<kComparisonTextWidth>;

    // First name, a blank and the last name of a person, or the organisation name, both
    // as read (two whole field values and the blank).
    emc::BoundedText<2 * emc::kRowWidth + 1> display_name;
    // N3 2010AA found no billing address line and took the pay-to address instead; N4
    // 2010AA follows it.
    bool address_from_pay_to = false;

    // The segments as they would be written (trailing separators removed; empty when
    // the segment would not be written).
    ComparisonText billing_nm1, billing_n3, billing_n4;
    ComparisonText pay_to_nm1, pay_to_n3, pay_to_n4;
};

}  // namespace professional
