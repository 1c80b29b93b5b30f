// The ImportFileCreation module: the import records of /IMPORT and the import field
// specification file ANSI277.IMP that says which values they carry.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "statrep/loops/input_file_handling.h"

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

// Writes one import record per claim-level status response of the open input file; service
// lines and acknowledgement sets give none. Result 0, or an exit code with the last message
// stored (14 after a recovery, 12 after a structural error, or the reader's own code).
int WriteImportFile(InputFileHandling& input, const ImportSpecification& specification,
                    std::ostream& output);

// One record from the response just loaded: GS04|GS05|ISA13|GS06|ST02| and then the value of
// every entry followed by "|", ended by CR LF.
void WriteImportRecord(InputFileHandling& input, const ImportSpecification& specification,
                       std::ostream& output);

// The value of one entry. With a "," in either list: the first loop whose paths, joined by
// blanks, give a non-empty text. Otherwise with a status index of 0 or more: that element of
// the claim's STC record with the index (0 is the first; above 9 is empty). Otherwise the
// value of the one path in the one loop.
std::string GetImportValue(const ResponseStore& store, std::string_view loop_list,
                           std::string_view path_list, std::int32_t status_index);

}  // namespace statrep
