// Directory summary of one 277 file: what the file contributes to its summary line, and the
// reading that finds it.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace statrep
