// Telephone numbers and the contact lines of the report's payer or information source.
#pragma once

#include <string>
#include <string_view>

namespace statrep {

// Ten characters as 3-3-4 and seven as 3-4 with hyphens; any other length comes back as it
// is, with blanks removed at both ends.
std::string FormatPhone(std::string_view text);

// One communication number line by its qualifier: telephone (with "  x " and the extension
// when there is one), fax, e-mail, EDI access number, or any other number with its type.
std::string CommunicationNumberLine(const std::string& qualifier, const std::string& number,
                                    const std::string& extension);

}  // namespace statrep
