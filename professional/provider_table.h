// Claim-level providers (EAL records) with their identifiers (EAM records linked by EAL
// field 2): the primary identifier chosen by qualifier, the others packed as secondaries.
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"
#include "emc/claim_table.h"

namespace professional {

struct ProviderEntry {
    static constexpr size_t kIdentifierSlots = 30;
    struct Identifier {
        emc::BoundedText<50> identifier;
        emc::BoundedText<3> qualifier;
        emc::BoundedText<30> additional_text;
    };

    emc::BoundedText<4> role_key;
    emc::BoundedText<3> entity_code;
    emc::BoundedText<1> entity_type;
    emc::BoundedText<60> last_name;
    emc::BoundedText<35> first_name;
    emc::BoundedText<25> middle_name;
    emc::BoundedText<10> suffix;
    emc::BoundedText<55> address_1;
    emc::BoundedText<55> address_2;
    emc::BoundedText<55> city;
    emc::BoundedText<2> state;
    emc::BoundedText<15> postal_code;
    emc::BoundedText<3> country;
    emc::BoundedText<50> primary_identifier;
    emc::BoundedText<3> primary_qualifier;
    std::array<Identifier, kIdentifierSlots> secondaries{};
};

// Up to nine provider entries found by role key: the claim's providers and, built the same
// way from its own records, each service line's.
class ProviderEntryTable {
public:
    static constexpr int kEntries = 9;

    // First entry from first_row on whose role key is role_key, or -1.
    int find(std::string_view role_key, int first_row = 0) const;
    const ProviderEntry& entry(int index) const { return entries_[static_cast<size_t>(index)]; }
    int filled() const { return filled_; }

protected:
    // Empties the entries the previous build filled.
    void reset();
    // The next entry to fill, or nullptr when all nine are taken.
    ProviderEntry* next_entry() { return filled_ < kEntries ? &entries_[static_cast<size_t>(filled_++)] : nullptr; }

private:
    std::array<ProviderEntry, kEntries> entries_{};
    int filled_ = 0;
};

// The claim's providers: EAL records with the EAM identifiers linked by EAL field 2.
class ProviderTable : public ProviderEntryTable {
public:
    void build(emc::ClaimTable& claim, bool mode_4010);
};

// Chooses the primary identifier of a provider among its identifier triples and packs the
// rest as secondaries; exposed for the line-level provider table built the same way.
void choose_provider_identifiers(ProviderEntry& entry, std::array<ProviderEntry::Identifier, 30>& triples, size_t count,
                                 bool mode_4010);

}  // namespace professional
