// The DirectoryListingGeneration module: one summary line per 277 file for /DIR_ONE and
// /DIR_ALL.
#pragma once

#include <string>
#include <vector>

#include "statrep/input_file_handling.h"

namespace statrep {

// Summarises the named files of `directory` into the file at `output_path`. Result 0, or an
// exit code with the last message stored. This build validates the envelopes of each file
// (with /DIR_ONE its failure is the result) and then ends with kExitModeNotAvailable.
int WriteDirectorySummary(InputFileHandling& input, const std::string& directory,
                          const std::string& output_path, bool all_files,
                          const std::vector<std::string>& names);

}  // namespace statrep
