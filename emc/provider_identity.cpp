// The provider identifier comparison used by the line provider loops.
#include "emc/provider_identity.h"

#include "emc/text_helpers.h"

namespace emc {

bool provider_identifier_differs(const ProviderIdentity& record, std::string_view qualifier,
                                 std::string_view identifier) {
    if (identifier.empty() || qualifier.empty()) return false;
    if (identifier_qualifier_class(qualifier) == 1) {
        if (identifier != record.primary_identifier.view()) return true;
        return qualifier != record.primary_qualifier.view();
    }
    for (const auto& slot : record.secondaries) {
        if (slot.identifier.empty() || slot.qualifier.empty()) break;
        if (slot.identifier == identifier && slot.qualifier == qualifier) return false;
    }
    return true;
}

}  // namespace emc
