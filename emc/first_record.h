// What the first record of TRANS.DAT declares by position, for both converters: the EMC
// version that names the record specification file.
#pragma once

#include <string>
#include <string_view>

namespace emc {

// Where a file header keeps its EMC version (0-based offset, length).
struct VersionColumns {
    size_t offset;
    size_t length;
};
inline constexpr VersionColumns kProfessionalVersionColumns{245, 3};
inline constexpr VersionColumns kInstitutionalVersionColumns{190, 2};

// The version found in the first record (without its line end); columns beyond the end of
// the record read as blanks.
std::string declared_version(std::string_view first_record, VersionColumns columns);

// A version names a file in the working directory only: one with a blank from beyond the
// record, a control character or a path character is not supported.
bool declared_version_is_usable(std::string_view first_record, VersionColumns columns);

// The version as it may be shown in a message: control characters become blanks.
std::string printable_version(std::string version);

// A line without its LF and CR.
std::string_view without_line_end(std::string_view line);

}  // namespace emc
