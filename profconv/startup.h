// What the first record of TRANS.DAT declares: the EMC version that names the record
// specification, and the delimiter overrides.
#pragma once

#include <string>
#include <string_view>

namespace profconv {

inline constexpr size_t kEmcVersionOffset = 245;
inline constexpr size_t kEmcVersionLength = 3;

// The EMC version found in the first record (without its line end), as three characters;
// columns beyond the end of the record read as blanks.
std::string emc_version_of(std::string_view first_record);

// A version names a file in the working directory only: one with a blank from beyond the
// record, a control character or a path character is not supported.
bool emc_version_is_usable(std::string_view first_record);

// The first record without its line end.
std::string_view without_line_end(std::string_view line);

}  // namespace profconv
