// REF segments of a provider taken from the secondary identifiers of its provider entry:
// a segment limit, a default for an empty qualifier, qualifiers that are never written,
// and, where the loop allows it, the payer identifier that goes with an identifier.
#pragma once

#include <string_view>

#include "emc/provider_identity.h"
#include "segments/provider_entry.h"
#include "x12out/output.h"

namespace segments {

struct ProviderReferenceRules {
    const char* trace_label;
    int limit;                           // segments at most
    std::string_view default_qualifier;  // for an empty qualifier
    std::string_view skipped;            // "|"-list of qualifiers never written
    std::string_view also_skipped;       // a second such list (may be empty)
    size_t width;                        // REF02 cut to this width and trimmed
    bool payer_identifier;               // REF03 empty and REF04 "2U" with the additional text
};

// Writes the entry's secondary identifiers (in order, up to the first empty one) by the
// rules; each written pair is appended to the record when one is given.
void write_provider_references(x12out::Output& x12, const ProviderEntry& entry, const ProviderReferenceRules& rules,
                               emc::ProviderIdentity* record);

}  // namespace segments
