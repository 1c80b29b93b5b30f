// Placing fixture values into the columns the record specification gives them. Each
// piece claims the columns it writes (a field's whole width, an @OFFSET value's own
// length); two pieces claiming a common column are an error, so no value is overwritten.
#include "tools/fixture_writer/record_layout.h"

#include <algorithm>
#include <vector>

#include "tools/fixture_writer/fixture_error.h"

namespace fixture {

namespace {

// Columns [begin, end) written by one piece, with the piece's text for messages.
struct ColumnClaim {
    size_t begin;
    size_t end;
    std::string owner;
};

}  // namespace

size_t specified_record_length(const RecordFormat& format, const std::string& id) {
    size_t length = format.id_length();
    for (int number = 1; number <= emc::RecordSpec::kMaxFieldNumber; ++number) {
        const emc::FieldSpec& field = format.field(id, number);
        if (field.length == 0) continue;
        length = std::max(length, static_cast<size_t>(field.start) + field.length);
    }
    return length;
}

std::string lay_out_record(const RecordFormat& format, const FixtureLine& line, unsigned line_number) {
    auto fail = [line_number](const std::string& problem) { throw FixtureError(line_number, problem); };
    const std::string& id = line.record_id;
    if (!format.knows(id)) fail("unknown record ID \"" + id + "\"");
    const size_t id_length = format.id_length();

    std::vector<ColumnClaim> claims{{0, id_length, "the record ID"}};
    size_t length = specified_record_length(format, id);
    for (const FixturePiece& piece : line.pieces) {
        ColumnClaim claim{0, 0, "\"" + piece.text + "\""};
        if (piece.target == FixturePiece::Target::kField) {
            if (piece.position < 1 || piece.position > emc::RecordSpec::kMaxFieldNumber) {
                fail("field number " + std::to_string(piece.position) + " is outside 1-98");
            }
            const emc::FieldSpec& field = format.field(id, static_cast<int>(piece.position));
            if (field.length == 0) {
                fail("the record specification gives " + id + " no field " +
                     std::to_string(piece.position));
            }
            if (piece.value.size() > field.length) {
                fail(id + " field " + std::to_string(piece.position) + " is " +
                     std::to_string(field.length) + " characters wide; the value \"" +
                     piece.value + "\" has " + std::to_string(piece.value.size()));
            }
            claim.begin = field.start;
            claim.end = static_cast<size_t>(field.start) + field.length;
        } else {
            claim.begin = piece.position;
            claim.end = static_cast<size_t>(piece.position) + piece.value.size();
        }
        for (const ColumnClaim& earlier : claims) {
            if (claim.begin < earlier.end && earlier.begin < claim.end) {
                fail("pieces " + earlier.owner + " and " + claim.owner + " write the same columns");
            }
        }
        length = std::max(length, claim.end);
        claims.push_back(claim);
    }
    if (length > format.max_record_length()) {
        fail(id + " record would be " + std::to_string(length) + " characters long; at most " +
             std::to_string(format.max_record_length()) + " fit in a TRANS.DAT line");
    }

    std::string record(length, ' ');
    record.replace(0, id_length, id);
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        record.replace(claims[i + 1].begin, line.pieces[i].value.size(), line.pieces[i].value);
    }
    return record;
}

}  // namespace fixture
