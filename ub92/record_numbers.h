// The UB-92 record numbers the institutional converter knows, the record index each has
// (the index of the specification table and of the record directory), and the parent
// records their children belong to.
#pragma once

#include <string_view>

#include "emc/record_sequence.h"

namespace ub92 {

// Indexes 1..45 name record numbers; 0 and 46 hold none.
inline constexpr int kRecordIndexCount = 47;

// The record index of a record number, or -1 when the number is not supported.
int record_index(int number);
// The record number of an index, or 0 for an index that names none.
int record_number(int index);

// Reads a record number from the first two characters of a line: two digits, or a blank
// and a digit. -1 when they are no number (such a line is skipped like an unsupported one).
int read_record_number(std::string_view line);

// Payer (30) children 31-39; service line (50, 60, 61) children 51-59 under 50 and 62-69
// under 60 or 61.
constexpr bool is_payer_child(int number) { return number >= 31 && number <= 39; }
constexpr bool is_service_line(int number) { return number == 50 || number == 60 || number == 61; }
constexpr bool is_line_child(int number) { return (number >= 51 && number <= 59) || (number >= 62 && number <= 69); }

// What a supported record number is to the record order rule: 01, 02, 10 and 11 file and
// batch headers; 20 the claim header; 30 the payer and 50, 60, 61 the service lines with
// their children; 90 the claim trailer; 95 and 99 batch and file trailers; 91, read by
// nothing, unplaced; every other number a claim record.
emc::RecordRole record_role(int number);

// The child slot of a payer or line child (0..8), the same slot under each parent.
constexpr int child_slot(int number) { return number % 10 - 1; }
inline constexpr int kChildSlots = 9;

}  // namespace ub92
