// Building and searching the secondary ID table.
#include "professional/secondary_id_table.h"

#include "emc/field_value.h"
#include "professional/child_records.h"

namespace professional {

// Holds identifiers from either claim or line records in a fixed array of rows, which later
// lookups search by qualifier. Both public builds share one private routine and differ in parent
// type, first field and qualifier default, so a table holds one level at a time.
void SecondaryIdTable::clear() {
    for (Row& row : rows_) row = Row{};
}

void SecondaryIdTable::build_claim_level(emc::ClaimTable& claim) {
    build(claim, emc::DA0, emc::fields::dam::identifier, true);
}

void SecondaryIdTable::build_line_level(emc::ClaimTable& claim) {
    build(claim, emc::FA0, emc::fields::jan::identifier, false);
}

void SecondaryIdTable::build(emc::ClaimTable& claim, int parent_type, emc::FieldRef identifier,
                             bool default_qualifier) {
    clear();
    int parent = claim.cursor(parent_type);
    emc::FieldValue value;
    int filled = 0;
    // The identifier, its qualifier and the additional text are consecutive fields.
    for_each_child(claim, parent, identifier.type, [&](int row) {
        // The index stays in range because the walk ends once filled reaches kRows.
        Row& target = rows_[static_cast<size_t>(filled++)];
        read_row_field(claim, row, identifier, value);
        target.identifier = value.view();
        read_row_field(claim, row, identifier.shifted(1), value);
        target.qualifier = value.view();
        read_row_field(claim, row, identifier.shifted(2), value);
        target.additional_text = value.view();
        // An identifier "123" without a qualifier gets "9F" if the current EA0 record has a
        // referring provider ID, otherwise "G1". A row without an identifier keeps its empty
        // qualifier.
        if (default_qualifier && !target.identifier.empty() && target.qualifier.empty()) {
            read_row_field(claim, emc::ClaimTable::kCurrent, emc::fields::ea0::referring_provider_id, value);
            target.qualifier = value.empty() ? "G1" : "9F";
        }
        return filled < kRows;
    });
}

int SecondaryIdTable::find(std::string_view qualifier, std::string_view identifier, int first_row) const {
    // Unfilled rows are searched too, so an empty qualifier with an empty identifier can match a
    // blank row.
    for (int index = first_row < 0 ? 0 : first_row; index < kRows; ++index) {
        const Row& row = rows_[static_cast<size_t>(index)];
        if (row.qualifier == qualifier && (identifier.empty() || row.identifier == identifier)) return index;
    }
    return -1;
}

}  // namespace professional
