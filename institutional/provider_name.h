// The provider NM1 rule of instconv's provider loops: entity code and type, the person's
// name parts and the primary identifier, with the name parts read from consecutive fields
// of a claim record (80) or of a line's provider name child (53 or 63).
#pragma once

#include <string_view>

#include "emc/field_value.h"
#include "institutional/claim_state.h"
#include "institutional/provider_identifier_list.h"
#include "segments/provider_name_segments.h"
#include "x12out/output.h"

namespace institutional {

// Last, first and middle name and suffix, read from four consecutive fields.
struct ProviderNameFields {
    emc::FieldValue last;
    emc::FieldValue first;
    emc::FieldValue middle;
    emc::FieldValue suffix;

    // From the current record of the field's number (last_name names the first field).
    void read(ClaimState& claim, ub92::FieldRef last_name);
    // From one stored record (a child record of a service line).
    void read_item(const ClaimState& claim, int item, ub92::FieldRef last_name);
    segments::PersonName parts() const { return {last.view(), first.view(), middle.view(), suffix.view()}; }
};

// NM101 the entity code, NM102 the entity type, NM103 to NM107 the name, NM108 and NM109
// the primary identifier (the qualifier only together with an identifier); minimum 10.
// Returns whether the segment was written: the provider's loop goes on only then.
bool write_provider_nm1(x12out::Output& x12, std::string_view entity_code, std::string_view entity_type,
                        const ProviderNameFields& name, const ProviderIdentifierList::Handed& primary);

}  // namespace institutional
