// One line of a fixture, taken apart: either a record written as its ID and
// "N=value" / "@OFFSET=value" pieces, or a RAW line copied as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// One "N=value" piece (a field of the record specification) or "@OFFSET=value" piece
// (raw 0-based byte offset in the record).
struct FixturePiece {
    enum class Target { kField, kOffset };
    Target target = Target::kField;
    unsigned position = 0;  // field number or byte offset
    std::string value;      // quotes removed; unquoted values trimmed
    std::string text;       // the piece as written, trimmed, for messages
};

struct FixtureLine {
    enum class Kind { kSkip, kRecord, kRaw };
    Kind kind = Kind::kSkip;
    std::string record_id;             // kRecord: the three-character record ID
    std::vector<FixturePiece> pieces;  // kRecord: the pieces after the ID, in line order
    std::string raw_text;              // kRaw: the text after "RAW "
};

// Takes one fixture line apart (without its line end). Comment lines (first non-blank
// character "#") and blank lines give Kind::kSkip. Throws FixtureError naming
// line_number for a malformed line; record IDs and field numbers are checked later
// against the record specification.
FixtureLine parse_fixture_line(std::string_view line, unsigned line_number);

}  // namespace fixture
