// NM1 bodies of the providers taken from a provider entry (claim-level EAL or line-level
// JAL records), and the identity record an entry leaves behind when its NM1 is written.
#pragma once

#include <string_view>

#include "emc/provider_identity.h"
#include "segments/provider_entry.h"
#include "x12out/output.h"

namespace segments {

// The name parts of a person as read.
struct PersonName {
    std::string_view last;
    std::string_view first;
    std::string_view middle;
    std::string_view suffix;
};

// Appends NM103 to NM109 of a named provider: the name cut to 35/60, the first name cut
// to 25/35, the middle name (at most 25), an empty NM106, the suffix (at most 10), the
// primary qualifier (at most 2) and the primary identifier (at most 80).
void append_provider_name_elements(x12out::Output& x12, const PersonName& name, std::string_view qualifier,
                                   std::string_view identifier);
// The same from a provider entry's name and primary identifier.
void append_provider_name_elements(x12out::Output& x12, const ProviderEntry& entry);

// Appends NM103 (the name cut to 35/60), empty NM104 to NM107, and NM108/NM109 from the
// entry's primary identifier: the form of organisations and places.
void append_organisation_name_elements(x12out::Output& x12, const ProviderEntry& entry);

// The record receives the entry's name, first name, primary identifier and qualifier as
// read (its secondary list is filled by the REF writers that follow).
void record_provider_entry(emc::ProviderIdentity& record, const ProviderEntry& entry);

// True when the entry's name is empty or holds only blanks.
bool entry_name_blank(const ProviderEntry& entry);

}  // namespace segments
