// The provider NM1 rule and the name fields it reads.
#include "institutional/provider_name.h"

namespace institutional {

void ProviderNameFields::read(ClaimState& claim, ub92::FieldRef last_name) {
    claim.field(last_name, last);
    claim.field(last_name.shifted(1), first);
    claim.field(last_name.shifted(2), middle);
    claim.field(last_name.shifted(3), suffix);
}

void ProviderNameFields::read_item(const ClaimState& claim, int item, ub92::FieldRef last_name) {
    claim.item_field(item, last_name, last);
    claim.item_field(item, last_name.shifted(1), first);
    claim.item_field(item, last_name.shifted(2), middle);
    claim.item_field(item, last_name.shifted(3), suffix);
}

bool write_provider_nm1(x12out::Output& x12, std::string_view entity_code, std::string_view entity_type,
                        const ProviderNameFields& name, const ProviderIdentifierList::Handed& primary) {
    x12out::SegmentBuffer& seg = x12.segment;
    seg.begin("NM1");
    seg.element(entity_code);
    seg.element(entity_type);
    // An NM108 without NM109 would be a qualifier for nothing.
    segments::append_provider_name_elements(x12, name.parts(), primary.found() ? primary.qualifier : std::string_view(),
                                            primary.identifier);
    return x12.emit(1, 10);
}

}  // namespace institutional
