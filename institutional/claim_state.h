// instconv's side of a conversion run: the record specification and the record store of the
// current UB-92 claim with its field access, the payer the claim is billed to, and what one
// loop keeps for the loops after it. The writers take it together with the output side.
#pragma once

#include <string_view>

#include "emc/bounded_text.h"
#include "x12out/envelopes.h"
#include "emc/field_value.h"
#include "institutional/billing_provider_memory.h"
#include "institutional/line_adjudication_table.h"
#include "institutional/other_payer_tables.h"
#include "institutional/provider_comparison.h"
#include "institutional/provider_identifier_list.h"
#include "ub92/field_ref.h"
#include "ub92/payer_choice.h"
#include "ub92/record_spec.h"
#include "ub92/record_store.h"
#include "ub92/ub92_fields.h"
#include "x12out/delimiter_set.h"
#include "x12out/envelopes.h"

namespace institutional {

class ClaimState {
public:
    // Input characters equal to one of the run's four delimiters are stored as blanks.
    ClaimState(ub92::RecordSpec record_spec, const x12out::DelimiterSet& delimiters);
    ClaimState(const ClaimState&) = delete;
    ClaimState& operator=(const ClaimState&) = delete;

    // Reads a field of the current claim (the only way writers read input), named by its
    // constant in ub92::fields::r<number>; without an occurrence, the record under the cursor
    // (records 31-37, 51-57 and 62-67 through their parent's cursor).
    void field(ub92::FieldRef ref, int occurrence, emc::FieldValue& out) {
        records.get_field(ref.record, occurrence, ref.number, out);
    }
    void field(ub92::FieldRef ref, emc::FieldValue& out) { field(ref, ub92::RecordStore::kCurrent, out); }
    // Reads a field of one stored record (a child found through the record store); empty
    // when the item is not a record of the field's number.
    void item_field(int item, ub92::FieldRef ref, emc::FieldValue& out) const {
        if (records.item_number(item) == ref.record) {
            records.item_field(item, ref.number, out);
        } else {
            out.clear();
        }
    }

    // Clears what one claim's loops leave for the next loops of the same claim.
    void begin_claim();

    const ub92::RecordSpec spec;
    ub92::RecordStore records;

    x12out::EnvelopeBreaks breaks;
    x12out::VersionText previous_x12_version;  // 01 field 42 of the previous claim

    ub92::PayerChoice payer;            // the record 30 the claim is billed to (2000B)
    int payer_sequence = 0;             // position of the record 30 being written
    BillingProviderMemory billing;      // written by 2010AA/2010AB, compared by 2010AB and 2310E
    ClaimProviderComparisons providers;  // claim-level providers written, compared at line level
    ProviderIdentifierList provider_identifiers;  // the provider role being written (2310, 2420)
    OtherPayerTables other_payer;                 // the other payer being written (2320)
    int line_number = 0;                // LX01 of the line being written
    LineAdjudicationTables line_tables;  // the line record being written: its adjudications
};

}  // namespace institutional
