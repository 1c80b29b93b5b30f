// Directory summary mode (/DIR_ONE and /DIR_ALL): one summary line per 277 file into the
// output file, and the mode's result.
#pragma once

#include <string>
#include <vector>

#include "statrep/loops/input_file_handling.h"

namespace statrep {

// Summarises the named files of `directory` into the file at `output_path`, one line per
// file that has responses and no failure. Result: 0 with `all_files` (/DIR_ALL); otherwise 0
// when a line was written, else the result of the file. An output file that cannot be
// created or written gives 10.
int WriteDirectorySummary(InputFileHandling& input, const std::string& directory,
                          const std::string& output_path, bool all_files,
                          const std::vector<std::string>& names);

}  // namespace statrep
