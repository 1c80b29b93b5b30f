// The case-insensitive fallback of FindFixedName.
#include "statrep/platform/name_match.h"

#include "statrep/text/string_utilities.h"

namespace statrep::platform {

std::string SingleMatchIgnoringCase(const std::vector<std::string>& entries, const std::string& name) {
    std::string found;
    int matches = 0;
    for (const std::string& entry : entries) {
        if (SameTextAscii(entry, name)) {
            found = entry;
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

}  // namespace statrep::platform
