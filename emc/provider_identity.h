// The identity of a provider as the claim-level loops wrote it, kept so that line-level
// loops can tell whether a line's provider differs from the claim's.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_limits.h"

namespace emc {

struct ProviderIdentity {
    static constexpr size_t kSecondarySlots = 30;
    static constexpr size_t kIdentifierWidth = 80;
    static constexpr size_t kQualifierWidth = 3;

    struct Secondary {
        BoundedText<kIdentifierWidth> identifier;
        BoundedText<kQualifierWidth> qualifier;
    };

    BoundedText<kRowWidth> name;        // last or organisation name, as read
    BoundedText<kRowWidth> first_name;  // as read, or empty
    BoundedText<kIdentifierWidth> primary_identifier;
    BoundedText<kQualifierWidth> primary_qualifier;
    std::array<Secondary, kSecondarySlots> secondaries{};

    // Empties every text without touching the storage behind it: records are cleared for
    // every claim and line, so this must cost what the texts hold, not their capacity.
    void clear() {
        name.clear();
        first_name.clear();
        primary_identifier.clear();
        primary_qualifier.clear();
        for (Secondary& slot : secondaries) {
            slot.identifier.clear();
            slot.qualifier.clear();
        }
    }
};

// True when the provider named by (qualifier, identifier) is not the one the record holds:
// a primary-type qualifier is compared with the primary identifier and qualifier, any
// other with the secondary list. An empty qualifier or identifier never differs.
bool provider_identifier_differs(const ProviderIdentity& record, std::string_view qualifier,
                                 std::string_view identifier);

}  // namespace emc
