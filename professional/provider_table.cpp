// Building the provider table from EAL and EAM records.
#include "professional/provider_table.h"

#include "emc/field_value.h"
#include "professional/child_records.h"
#include "segments/code_lists.h"

namespace professional {

namespace {
// Turns provider records and their linked identifier records into entries that can be searched by
// role key. For each EAL record the build reads names and address, gathers the matching EAM
// identifiers into a scratch array, then picks one as primary and packs the others as secondaries.
// The field readers take a layout, so line-level records with the same field order can share them.
// Entries must be empty before filling, because the choice step writes only what it finds.
constexpr std::string_view kSecondaryQualifiers5010 = "|EI|SY|ZZ|PXC|0B|1G|G2|LU|";

// Returns the earliest triple carrying either qualifier, so record order decides between a and b.
// An empty b is ignored; otherwise it would match triples without a qualifier.
int first_with_qualifier(const std::array<segments::ProviderEntry::Identifier, 30>& triples, size_t count,
                         std::string_view a, std::string_view b) {
    for (size_t i = 0; i < count; ++i) {
        if (triples[i].qualifier == a || (!b.empty() && triples[i].qualifier == b)) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

void choose_provider_identifiers(segments::ProviderEntry& entry,
                                 std::array<segments::ProviderEntry::Identifier, 30>& triples, size_t count,
                                 bool mode_4010) {
    int primary = first_with_qualifier(triples, count, "XX", "");
    // The tax qualifiers are tried only in 4010 mode and only without an "XX". With "SY" first and
    // "24" second, "24" becomes primary because its pair is tried first.
    if (primary < 0 && mode_4010) primary = first_with_qualifier(triples, count, "24", "EI");
    if (primary < 0 && mode_4010) primary = first_with_qualifier(triples, count, "34", "SY");
    if (primary >= 0) {
        segments::ProviderEntry::Identifier& chosen = triples[static_cast<size_t>(primary)];
        // A primary is stored with "24" or "34", whichever spelling the record used; the
        // secondaries below get the reverse mapping.
        if (chosen.qualifier == "EI") chosen.qualifier = "24";
        if (chosen.qualifier == "SY") chosen.qualifier = "34";
        entry.primary_identifier = chosen.identifier.view();
        entry.primary_qualifier = chosen.qualifier.view();
        // Blanking the chosen triple makes the packing loop skip it, so the primary is not
        // repeated as a secondary.
        chosen = segments::ProviderEntry::Identifier{};
    }
    size_t slot = 0;
    for (size_t i = 0; i < count; ++i) {
        segments::ProviderEntry::Identifier& triple = triples[i];
        if (triple.identifier.empty()) continue;
        if (triple.qualifier == "24") triple.qualifier = "EI";
        if (triple.qualifier == "34") triple.qualifier = "SY";
        // This follows the renaming above, so a "24" is tested as "EI" and passes. The test may
        // itself rewrite the qualifier, so the triple is copied only afterwards.
        if (!mode_4010 && !segments::secondary_id_qualifier_test(triple.qualifier, kSecondaryQualifiers5010)) continue;
        // The slot advances only for kept triples, so secondaries have no gaps.
        entry.secondaries[slot++] = triple;
    }
}

void read_provider_fields(emc::ClaimTable& claim, int row, const ProviderRecordLayout& layout, ProviderEntry& entry) {
    emc::FieldValue value;
    auto read = [&](emc::FieldRef field) -> std::string_view {
        read_row_field(claim, row, field, value);
        return value.view();
    };
    entry.role_key = read(layout.role_key);
    emc::FieldRef field = layout.entity_code;
    entry.entity_code = read(field);
    entry.entity_type = read(field.shifted(1));
    entry.last_name = read(field.shifted(2));
    entry.first_name = read(field.shifted(3));
    entry.middle_name = read(field.shifted(4));
    entry.suffix = read(field.shifted(5));
    entry.address_1 = read(field.shifted(6));
    entry.address_2 = read(field.shifted(7));
    entry.city = read(field.shifted(8));
    entry.state = read(field.shifted(9));
    entry.postal_code = read(field.shifted(10));
    entry.country = read(field.shifted(11));
}

void read_provider_identifier(emc::ClaimTable& claim, int row, const ProviderRecordLayout& layout,
                              ProviderEntry::Identifier& identifier) {
    emc::FieldValue value;
    read_row_field(claim, row, layout.identifier, value);
    identifier.identifier = value.view();
    read_row_field(claim, row, layout.identifier.shifted(1), value);
    identifier.qualifier = value.view();
    read_row_field(claim, row, layout.identifier.shifted(2), value);
    identifier.additional_text = value.view();
}

void ProviderTable::build(emc::ClaimTable& claim, bool mode_4010) {
    reset();
    emc::FieldValue value;
    emc::FieldValue link;
    std::array<segments::ProviderEntry::Identifier, 30> triples;

    // The filled() check comes before each pass, so next_entry() cannot return nullptr in the
    // body.
    for (int eal = claim.move_cursor(emc::EAL, emc::ClaimTable::kFirst); eal != 0 && filled() < kEntries;
         eal = claim.next_row_of_type(eal)) {
        segments::ProviderEntry& entry = *next_entry();
        read_provider_fields(claim, eal, kClaimProviderLayout, entry);
        read_row_field(claim, eal, emc::fields::eal::eam_link, link);

        // Identifiers linked to this provider are consecutive EAM records.
        size_t count = 0;
        for (int eam = claim.first_row(emc::EAM); eam != 0 && count < triples.size();
             eam = claim.next_row_of_type(eam)) {
            read_row_field(claim, eam, emc::fields::eam::eal_link, value);
            if (value.view() != link.view()) {
                // Before the first match other links are passed over; after it, the first
                // different link ends the run, so a later separate run with this link is not read.
                if (count > 0) break;
                continue;
            }
            read_provider_identifier(claim, eam, kClaimProviderLayout, triples[count++]);
        }
        choose_provider_identifiers(entry, triples, count, mode_4010);
    }
}

void ProviderEntryTable::reset() {
    // Slots past filled_ are still blank from construction or an earlier reset, so clearing the
    // used ones is enough.
    for (int index = 0; index < filled_; ++index) entries_[static_cast<size_t>(index)] = segments::ProviderEntry{};
    filled_ = 0;
}

// A negative first_row counts as 0, and one at or past filled_ gives -1. Passing the last hit plus
// one finds the next entry with the same role key.
int ProviderEntryTable::find(std::string_view role_key, int first_row) const {
    for (int index = first_row < 0 ? 0 : first_row; index < filled_; ++index) {
        if (entries_[static_cast<size_t>(index)].role_key == role_key) return index;
    }
    return -1;
}

}  // namespace professional
