// Building the line provider table from a line's JAL and JAM records.
#include "professional/line_provider_table.h"

#include "emc/field_value.h"
#include "professional/child_records.h"

namespace professional {

void build_line_provider_entry(emc::ClaimTable& claim, int jal_row, bool mode_4010, segments::ProviderEntry& entry) {
    emc::FieldValue value;
    read_provider_fields(claim, jal_row, kLineProviderLayout, entry);
    emc::FieldValue link;
    read_row_field(claim, jal_row, emc::fields::jal::jam_link, link);

    // The identifiers of one provider are consecutive JAM records of the line; identifiers
    // beyond the thirty slots are not kept.
    std::array<segments::ProviderEntry::Identifier, segments::ProviderEntry::kIdentifierSlots> triples;
    size_t count = 0;
    for_each_child(claim, claim.parent_row(jal_row), emc::JAM, [&](int jam) {
        read_row_field(claim, jam, emc::fields::jam::jal_link, value);
        if (value.view() != link.view()) return count == 0;
        read_provider_identifier(claim, jam, kLineProviderLayout, triples[count++]);
        return count < triples.size();
    });
    choose_provider_identifiers(entry, triples, count, mode_4010);
}

void LineProviderTable::build(emc::ClaimTable& claim, bool mode_4010) {
    reset();
    for_each_child(claim, claim.cursor(emc::FA0), emc::JAL, [&](int jal) {
        build_line_provider_entry(claim, jal, mode_4010, *next_entry());
        return filled() < kEntries;
    });
}

}  // namespace professional
