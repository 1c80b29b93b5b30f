// Laying out one fixture record as a fixed-column TRANS.DAT record: every value
// left-aligned at its field's start in a line of blanks as long as the record.
#pragma once

#include <cstddef>
#include <string>

#include "emc/record_spec.h"
#include "tools/fixture_writer/fixture_line.h"

namespace fixture {

// profconv stops on an input line of 997 characters counting its CR LF, so a record
// text is at most 994 characters long.
inline constexpr size_t kMaxRecordLength = 994;

// The record's length: the furthest end (start + length) of any field the specification
// gives the record type, and at least the three ID columns. -1 type gives 3.
size_t specified_record_length(const emc::RecordSpec& spec, int record_type);

// Builds the record text (without line end) of a kRecord fixture line. Throws
// FixtureError naming line_number for an unknown record ID, a field the specification
// does not give the record, a value longer than its field, two pieces writing the same
// columns, or a record longer than kMaxRecordLength.
std::string lay_out_record(const emc::RecordSpec& spec, const FixtureLine& line,
                           unsigned line_number);

}  // namespace fixture
