// The import records of /IMPORT: one "|"-separated line per claim-level status response, with
// the envelope values and the values the import field specification asks for.
#pragma once

#include <ostream>

#include "statrep/import/import_specification.h"
#include "statrep/loops/input_file_handling.h"

namespace statrep {

// Writes one import record per claim-level status response of the open input file; service
// lines and acknowledgement sets give none. Result 0, or an exit code with the last message
// stored (14 after a recovery, 12 after a structural error, or the reader's own code).
int WriteImportFile(InputFileHandling& input, const ImportSpecification& specification,
                    std::ostream& output);

// One record from the response just loaded: GS04|GS05|ISA13|GS06|ST02| and then the value of
// every entry followed by "|", ended by CR LF.
void WriteImportRecord(InputFileHandling& input, const ImportSpecification& specification,
                       std::ostream& output);

}  // namespace statrep
