// The import field specification ANSI277.IMP: which values the import records of /IMPORT
// carry, one entry per field, from which loop and element path.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace statrep {

inline constexpr const char* kImportSpecificationFile = "ANSI277.IMP";

struct TImportFieldsTableEntry {
    std::string FieldTitle;       // columns 1 to 49, not used by statrep
    std::string LoopList;         // columns 50 to 69
    std::string PathList;         // columns 70 to 119, after "index_" when there is one
    std::int32_t StatusIndex = -1;
};

using ImportSpecification = std::vector<TImportFieldsTableEntry>;

// Reads ANSI277.IMP from the current directory (exact name first, then the one name that
// matches without regard to case). False when it cannot be opened or read, or an index
// before "_" is no integer.
bool LoadImportSpecification(ImportSpecification& specification);
// The same from a stream of lines. A line loses a trailing CR before its columns are cut, and
// the first line loses a UTF-8 byte order mark, so that a file saved on Windows loads the same.
bool ParseImportSpecification(std::istream& in, ImportSpecification& specification);

}  // namespace statrep
