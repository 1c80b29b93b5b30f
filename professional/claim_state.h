// profconv's side of a conversion run: the record specification and the EMC Claim Table
// of the current claim with its field access, the tables and provider identities built
// for a claim, what one loop keeps for the loops after it, and the envelope breaks the
// claim's records ask for. The writers take it together with the output side.
#pragma once

#include <array>

#include "emc/claim_table.h"
#include "emc/emc_fields.h"
#include "emc/field_value.h"
#include "emc/provider_identity.h"
#include "emc/record_spec.h"
#include "professional/billing_provider_state.h"
#include "professional/claim_adjustment_table.h"
#include "professional/claim_level_state.h"
#include "professional/line_loop_state.h"
#include "professional/payer_adjudication_state.h"
#include "professional/payer_amount_table.h"
#include "professional/provider_table.h"
#include "professional/secondary_id_table.h"
#include "x12out/envelopes.h"
#include "x12out/output.h"

namespace professional {

class ClaimState {
public:
    // Input characters equal to the run's element, component or terminator character are
    // stored as blanks.
    ClaimState(emc::RecordSpec record_spec, const x12out::DelimiterSet& delimiters);
    ClaimState(const ClaimState&) = delete;
    ClaimState& operator=(const ClaimState&) = delete;

    // Reads a field of the current claim (the only way writers read input), named by its
    // constant in emc::fields::<record>; without an occurrence, occurrence 0.
    int field(emc::FieldRef ref, int occurrence, emc::FieldValue& out) {
        return records.get_EMC_field(ref.type, occurrence, ref.number, out);
    }
    int field(emc::FieldRef ref, emc::FieldValue& out) { return field(ref, 0, out); }

    // Under a 5010 guide field values give back the repetition separator as a space; 4010
    // output keeps it.
    void apply_guide(const x12out::Output& x12);

    const emc::RecordSpec spec;
    emc::ClaimTable records;

    int line_number = 0;  // LX01 of the line being written
    x12out::EnvelopeBreaks breaks;
    x12out::VersionText previous_x12_version;  // AA0 field 50 of the previous claim

    SecondaryIdTable claim_secondary_ids;
    SecondaryIdTable line_secondary_ids;
    PayerAmountTable payer_amounts;
    ClaimAdjustmentTable claim_adjustments;
    ProviderTable providers;
    // 0 billing, 1 pay-to, 2..8 claim-level providers (4 the rendering provider).
    std::array<emc::ProviderIdentity, 9> provider_identities{};
    ClaimLevelState claim_level;            // subscriber relationship and claim values kept for later loops
    BillingProviderState billing_provider;  // display name and pay-to comparison texts
    LineLoopState line_loops;               // rendering search, ambulance locations, the current line's values
    PayerAdjudicationState adjudication;    // other-payer ID and MOA tables, line adjudication, line form
};

}  // namespace professional
