// Claim-level providers (EAL records) with their identifiers (EAM records linked by EAL
// field 2): the primary identifier chosen by qualifier, the others packed as secondaries.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_table.h"
#include "emc/emc_fields.h"
#include "segments/provider_entry.h"

namespace professional {

using segments::ProviderEntry;

// Up to nine provider entries found by role key: the claim's providers and, built the same
// way from its own records, each service line's.
class ProviderEntryTable {
public:
    static constexpr int kEntries = 9;

    // First entry from first_row on whose role key is role_key, or -1.
    int find(std::string_view role_key, int first_row = 0) const;
    const segments::ProviderEntry& entry(int index) const { return entries_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }

protected:
    // Empties the entries the previous build filled.
    void reset();
    // The next entry to fill, or nullptr when all nine are taken.
    segments::ProviderEntry* next_entry() {
        return filled_ < kEntries ? &entries_[static_cast<size_t>(filled_++)] : nullptr;
    }

private:
    std::array<segments::ProviderEntry, kEntries> entries_{};
    int filled_ = 0;
};

// The claim's providers: EAL records with the EAM identifiers linked by EAL field 2.
class ProviderTable : public ProviderEntryTable {
public:
    void build(emc::ClaimTable& claim, bool mode_4010);
};

// Where a provider record and its identifier records keep their items: the entity type,
// the names and the address follow the entity code field in order (last name, first name,
// middle name, suffix, address lines 1 and 2, city, state, postal code, country); the
// qualifier and the additional text follow the identifier field. Field 2 links both.
struct ProviderRecordLayout {
    emc::FieldRef role_key;     // of the provider record
    emc::FieldRef entity_code;  // of the provider record
    emc::FieldRef identifier;   // of the identifier record
};
inline constexpr ProviderRecordLayout kClaimProviderLayout{emc::fields::eal::role_key, emc::fields::eal::entity_code,
                                                           emc::fields::eam::identifier};
inline constexpr ProviderRecordLayout kLineProviderLayout{emc::fields::jal::role_key, emc::fields::jal::entity_code,
                                                          emc::fields::jam::identifier};

// Reads the role key, entity codes, names and address of the provider record in the row.
void read_provider_fields(emc::ClaimTable& claim, int row, const ProviderRecordLayout& layout, ProviderEntry& entry);
// Reads one identifier record's identifier, qualifier and additional text.
void read_provider_identifier(emc::ClaimTable& claim, int row, const ProviderRecordLayout& layout,
                              ProviderEntry::Identifier& identifier);

// Chooses the primary identifier of a provider among its identifier triples and packs the
// rest as secondaries; exposed for the line-level provider table built the same way.
void choose_provider_identifiers(segments::ProviderEntry& entry,
                                 std::array<segments::ProviderEntry::Identifier, 30>& triples, size_t count,
                                 bool mode_4010);

}  // namespace professional
