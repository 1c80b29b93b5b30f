// The identifiers of one provider role as the provider loops hand them out: the primary
// identifier for NM108/NM109, then the secondary identifiers for the REF segments, each
// entry handed out once. Claim-level roles fill it from records 81, line roles from the
// provider ID children of the line record (54 or 64).
#pragma once

#include <array>
#include <string_view>

#include "emc/bounded_text.h"

namespace institutional {

// Which qualifiers a list keeps under 5010 (4010 keeps every qualifier as read).
enum class IdentifierQualifiers {
    kClaimProvider,  // qualifiers beginning XX, ZZA, PXC, 0B, 1G, G2 or LU
    kLineProvider,   // XX, 0B, 1G, G2 and LU only
};

class ProviderIdentifierList {
public:
    static constexpr int kEntries = 21;

    // An identifier handed out: empty qualifier and identifier when none was found.
    struct Handed {
        std::string_view qualifier;
        std::string_view identifier;
        std::string_view payer_identifier;
        bool found() const { return !identifier.empty(); }
    };

    // Empties the entries filled so far and sets the qualifier rules of the guide: under
    // 5010 the qualifiers 1A, 1B, 1C, 1D and 1H become G2 and others outside the kept set
    // are dropped.
    void clear(bool mode_4010, IdentifierQualifiers kept);
    // Adds an entry as read; false when it is dropped (blank identifier, qualifier not kept)
    // or the list is full.
    bool add(std::string_view identifier, std::string_view qualifier, std::string_view payer_identifier = {});

    // The first entry not yet taken with qualifier XX; under 4010 failing that 24, 34, EI
    // (handed out as 24) and SY (handed out as 34). Marks it taken.
    Handed primary();
    // The next entry not yet taken whose qualifier is not XX; 24 is handed out as EI and 34
    // as SY. Marks it taken.
    Handed next_secondary();
    // The first entry not yet taken with exactly this qualifier. Marks it taken.
    Handed find(std::string_view qualifier);

    int size() const { return filled_; }

private:
    struct Entry {
        emc::BoundedText<80> identifier;
        emc::BoundedText<3> qualifier;
        emc::BoundedText<30> payer_identifier;
        bool taken = false;
    };

    Handed take(int index, std::string_view handed_qualifier);

    std::array<Entry, kEntries> entries_{};
    int filled_ = 0;
    bool mode_4010_ = false;
    IdentifierQualifiers kept_ = IdentifierQualifiers::kClaimProvider;
};

}  // namespace institutional
