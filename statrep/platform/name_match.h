// The case-insensitive fallback of FindFixedName, shared by the platform implementations.
#pragma once

#include <string>
#include <vector>

namespace statrep::platform {

// The one entry of `entries` that equals `name` without regard to ASCII case; empty when none
// or more than one does.
std::string SingleMatchIgnoringCase(const std::vector<std::string>& entries, const std::string& name);

}  // namespace statrep::platform
