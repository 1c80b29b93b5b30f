// A claim-level provider as the later provider loops compare it: last and first name,
// primary identifier and first secondary identifier. A provider the claim's loops already
// name is not written again unless the input forces it.
#pragma once

#include <string_view>

#include "emc/bounded_text.h"

namespace institutional {

struct ProviderComparison {
    emc::BoundedText<60> last_name;
    emc::BoundedText<35> first_name;
    emc::BoundedText<80> primary_identifier;
    emc::BoundedText<80> first_secondary_identifier;
    bool present = false;  // false until a loop records the provider it wrote

    void clear() {
        last_name.clear();
        first_name.clear();
        primary_identifier.clear();
        first_secondary_identifier.clear();
        present = false;
    }
};

// True when a's primary identifier is not empty and equals b's, or when both primary
// identifiers are equal (or both empty) and the last names, first names and first secondary
// identifiers are all equal. A record that was never filled equals nothing.
bool same_provider(const ProviderComparison& a, const ProviderComparison& b);

// The claim-level providers later loops compare with, cleared at the start of each claim.
struct ClaimProviderComparisons {
    ProviderComparison attending;
    ProviderComparison operating;
    ProviderComparison other_operating;
    ProviderComparison rendering;
    ProviderComparison referring;

    void clear() {
        attending.clear();
        operating.clear();
        other_operating.clear();
        rendering.clear();
        referring.clear();
    }
};

}  // namespace institutional
