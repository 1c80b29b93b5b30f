// The comparisons of line provider entries with claim-level and line-level providers.
#include "lineloops/line_provider_comparisons.h"

#include "segments/code_lists.h"

namespace lineloops {

namespace {

// Secondary identifiers that do not tell providers apart.
bool compared_secondary(std::string_view qualifier, const x12out::Guide& mode) {
    // ZZ and PXC are ignored in both modes, while EI and SY count in 4010 mode. A different SY
    // number can therefore make another provider there and is passed over elsewhere.
    if (qualifier == "ZZ" || qualifier == "PXC") return false;
    return mode.is_4010() || (qualifier != "EI" && qualifier != "SY");
}

}  // namespace

// The first difference found settles the result; names are compared first, as exact text.
bool differs_from_claim_record(const professional::ProviderEntry& entry, const emc::ProviderIdentity& record,
                               const x12out::Guide& mode) {
    if (entry.last_name.view() != record.name.view() || entry.first_name.view() != record.first_name.view()) {
        return true;
    }
    if (emc::provider_identifier_differs(record, entry.primary_qualifier.view(), entry.primary_identifier.view())) {
        return true;
    }
    for (const professional::ProviderEntry::Identifier& slot : entry.secondaries) {
        // The first empty slot ends the list, so identifiers have to fill the slots from the
        // front.
        if (slot.identifier.empty()) break;
        if (!compared_secondary(slot.qualifier.view(), mode)) continue;
        if (emc::provider_identifier_differs(record, slot.qualifier.view(), slot.identifier.view())) return true;
    }
    return false;
}

// The check runs one way: an entry is not different for lacking a primary identifier, or a
// secondary one that the rendering provider has. An identifier the entry does hold must match in
// both value and qualifier.
bool differs_from_line_rendering(const professional::ProviderEntry& entry, const emc::ProviderIdentity& rendering,
                                 const x12out::Guide& mode) {
    if (entry.last_name.view() != rendering.name.view() || entry.first_name.view() != rendering.first_name.view()) {
        return true;
    }
    if (!entry.primary_identifier.empty() &&
        (entry.primary_identifier.view() != rendering.primary_identifier.view() ||
         entry.primary_qualifier.view() != rendering.primary_qualifier.view())) {
        return true;
    }
    for (const professional::ProviderEntry::Identifier& slot : entry.secondaries) {
        if (slot.identifier.empty()) break;
        if (!compared_secondary(slot.qualifier.view(), mode)) continue;
        bool found = false;
        for (const auto& kept : rendering.secondaries) {
            if (kept.identifier.empty()) break;
            if (kept.identifier.view() == slot.identifier.view() && kept.qualifier.view() == slot.qualifier.view()) {
                found = true;
                break;
            }
        }
        // With 123 under G2 in the entry and 123 under 0B in the rendering provider, found stays
        // false and the two differ.
        if (!found) return true;
    }
    return false;
}

}  // namespace lineloops
