// NM1 bodies of provider entries and their identity records.
#include "segments/provider_name_segments.h"

#include "segments/field_tests.h"
#include "segments/name_elements.h"

namespace segments {

// Turns a provider entry into the NM103 to NM109 elements of a segment and into the identity
// record kept for it. The append functions expect the caller to have begun the NM1 and written
// NM101 and NM102, and they leave emitting to the caller. Persons and organisations differ only in
// the name elements; both end with the entry's primary qualifier and identifier.
void append_provider_name_elements(x12out::Output& x12, const PersonName& name, std::string_view qualifier,
                                   std::string_view identifier) {
    x12out::SegmentBuffer& seg = x12.segment;
    append_person_name_elements(seg, x12.guide, name.last, name.first, name.middle, name.suffix);
    seg.element(qualifier, 2);
    seg.element(identifier, 80);
}

void append_provider_name_elements(x12out::Output& x12, const ProviderEntry& entry) {
    append_provider_name_elements(
        x12, PersonName{entry.last_name.view(), entry.first_name.view(), entry.middle_name.view(), entry.suffix.view()},
        entry.primary_qualifier.view(), entry.primary_identifier.view());
}

// Shares its name with the function on a segment buffer, which it calls for NM103 to NM107 before
// adding NM108 and NM109.
void append_organisation_name_elements(x12out::Output& x12, const ProviderEntry& entry) {
    x12out::SegmentBuffer& seg = x12.segment;
    append_organisation_name_elements(seg, x12.guide, entry.last_name.view());
    seg.element(entry.primary_qualifier.view(), 2);
    seg.element(entry.primary_identifier.view(), 80);
}

// Leaves the secondary list as it is. Since append_secondary_identifier looks for the first free
// slot, identifiers already in the record stay ahead of new ones.
void record_provider_entry(emc::ProviderIdentity& record, const ProviderEntry& entry) {
    record.name = entry.last_name.view();
    record.first_name = entry.first_name.view();
    record.primary_identifier = entry.primary_identifier.view();
    record.primary_qualifier = entry.primary_qualifier.view();
}

// Looks at the last name field only, which also holds the name of an organisation.
bool entry_name_blank(const ProviderEntry& entry) { return is_blank(entry.last_name.view()); }

}  // namespace segments
