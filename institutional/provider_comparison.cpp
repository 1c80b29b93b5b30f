// Comparing a provider with one the claim's loops already wrote.
#include "institutional/provider_comparison.h"

namespace institutional {

bool same_provider(const ProviderComparison& a, const ProviderComparison& b) {
    if (!a.present || !b.present) return false;
    if (!a.primary_identifier.empty() && a.primary_identifier.view() == b.primary_identifier.view()) return true;
    return a.primary_identifier.view() == b.primary_identifier.view() && a.last_name.view() == b.last_name.view() &&
           a.first_name.view() == b.first_name.view() &&
           a.first_secondary_identifier.view() == b.first_secondary_identifier.view();
}

}  // namespace institutional
