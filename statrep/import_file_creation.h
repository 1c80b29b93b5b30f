// The ImportFileCreation module: the import records of /IMPORT and the import field
// specification file ANSI277.IMP that says which values they carry.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "statrep/input_file_handling.h"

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
// The same from a stream of lines.
bool ParseImportSpecification(std::istream& in, ImportSpecification& specification);

// Writes one import record per claim-level status response of the open input file. Result 0,
// or an exit code with the last message stored. This build validates the envelopes only and
// then ends with kExitModeNotAvailable.
int WriteImportFile(InputFileHandling& input, const ImportSpecification& specification,
                    std::ostream& output);

}  // namespace statrep
