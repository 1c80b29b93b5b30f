// Filling the provider identity records: secondary identifiers are appended in writing
// order to the first free slot; when all slots are taken the identifier is not kept.
#pragma once

#include <string_view>

#include "emc/provider_identity.h"
#include "x12out/output.h"

namespace segments {

void append_secondary_identifier(emc::ProviderIdentity& record, std::string_view qualifier,
                                 std::string_view identifier);

// Writes REF*qualifier*identifier (the identifier already cut to its width) when it is
// longer than the minimum length, and then appends the pair to the record's secondary
// list. Returns whether the REF was written.
bool write_reference(x12out::Output& x12, std::string_view qualifier, std::string_view identifier,
                     size_t minimum_length, emc::ProviderIdentity& record);

}  // namespace segments
