// The DirectoryListingGeneration module: one summary line per 277 file for /DIR_ONE and
// /DIR_ALL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "statrep/loops/input_file_handling.h"

namespace statrep {

// What one file contributes: the responses counted by kind and level, and the envelope
// values of its first accepted transaction set.
struct FileSummary {
    std::int32_t status_claim = 0;   // status responses at claim level
    std::int32_t status_other = 0;   // status responses at the other levels
    std::int32_t ack_claim = 0;      // acknowledgements at claim level
    std::int32_t ack_other = 0;      // acknowledgements at the other levels
    bool captured = false;           // the envelope values below are set
    std::string interchange_control_number;  // ISA13
    std::string group_date;                  // GS04
    std::string group_time;                  // GS05, four characters
    std::string sender_code;                 // GS02
    std::string receiver_code;               // GS03
    std::string group_control_number;        // GS06
    std::string set_control_number;          // ST02

    bool AnyResponse() const { return status_claim > 0 || status_other > 0 || ack_claim > 0 || ack_other > 0; }
};

// Reads the file at `path` (opened by the reader, which opens regular files only) and counts
// its complete responses. Result 0 or the failure code of the file with the last message
// stored; an exception of any kind gives 12 with the unexpected-exception message. The input
// file is closed again in every case.
int SummariseFile(InputFileHandling& input, const std::string& path, FileSummary& summary);

// The summary line without its line end: GS04|GS05|GS02|GS03|ISA13|GS06|ST02|status at claim
// level|status at all levels|acknowledgements at claim level|acknowledgements at all levels|
// NAME, the name in upper case (letters a to z only). A "|" or line break inside a field is
// written as a blank.
std::string SummaryLine(const FileSummary& summary, const std::string& name);

// Summarises the named files of `directory` into the file at `output_path`, one line per
// file that has responses and no failure. Result: 0 with `all_files` (/DIR_ALL); otherwise 0
// when a line was written, else the result of the file. An output file that cannot be
// created or written gives 10.
int WriteDirectorySummary(InputFileHandling& input, const std::string& directory,
                          const std::string& output_path, bool all_files,
                          const std::vector<std::string>& names);

}  // namespace statrep
