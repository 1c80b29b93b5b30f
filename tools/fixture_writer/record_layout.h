// Laying out one fixture record as a fixed-column TRANS.DAT record: every value
// left-aligned at its field's start in a line of blanks as long as the record.
#pragma once

#include <cstddef>
#include <string>

#include "tools/fixture_writer/fixture_line.h"
#include "tools/fixture_writer/record_format.h"

namespace fixture {

// The record's length: the furthest end (start + length) of any field the specification
// gives the record, and at least its ID columns.
size_t specified_record_length(const RecordFormat& format, const std::string& id);

// Builds the record text (without line end) of a kRecord fixture line. Throws
// FixtureError naming line_number for an unknown record ID, a field the specification
// does not give the record, a value longer than its field, two pieces writing the same
// columns, or a record longer than the format's longest record.
std::string lay_out_record(const RecordFormat& format, const FixtureLine& line, unsigned line_number);

}  // namespace fixture
