// One conversion run of profconv: the record specification and claim table, the delimiter
// set, the segment buffer and count, the loop position and mode flags, the shared claim
// tables, the output and the clock. Every writer receives it; nothing else holds state.
#pragma once

#include <array>
#include <string_view>

#include "emc/claim_table.h"
#include "emc/field_value.h"
#include "emc/provider_identity.h"
#include "emc/record_spec.h"
#include "x12out/billing_provider_state.h"
#include "x12out/claim_adjustment_table.h"
#include "x12out/claim_level_state.h"
#include "x12out/clock.h"
#include "x12out/delimiter_set.h"
#include "x12out/envelope_counters.h"
#include "x12out/line_loop_state.h"
#include "x12out/loop_position.h"
#include "x12out/mode_flags.h"
#include "x12out/output_file.h"
#include "x12out/payer_adjudication_state.h"
#include "x12out/payer_amount_table.h"
#include "x12out/provider_table.h"
#include "x12out/secondary_id_table.h"
#include "x12out/segment_buffer.h"

namespace x12out {

class ConverterContext {
public:
    ConverterContext(emc::RecordSpec record_spec, DelimiterSet delimiter_set, OutputFile& output,
                     const Clock& local_clock);
    ConverterContext(const ConverterContext&) = delete;
    ConverterContext& operator=(const ConverterContext&) = delete;

    // Reads a field of the current claim (the only way writers read input).
    int field(int type, int occurrence, int number, emc::FieldValue& out) {
        return claim.get_EMC_field(type, occurrence, number, out);
    }

    // Emit segment: strips trailing element separators; writes the segment with its
    // terminator when it is longer than minimum_length, counting it; empties the buffer.
    // Returns whether it was written.
    bool emit(unsigned count_increment, size_t minimum_length);

    // Prints a writer's segment label when the build-time trace switch is on.
    static void trace_label(const char* label);

    // Selecting a 5010 guide makes field values give back the repetition separator as a
    // space; 4010 output keeps it.
    void apply_guide_to_input();

    const emc::RecordSpec spec;
    emc::ClaimTable claim;
    const DelimiterSet delimiters;
    OutputFile& out;
    const Clock& clock;

    SegmentBuffer segment;
    unsigned long segment_count = 0;
    LoopPosition loop;
    int line_number = 0;
    int hl_counter = 0;  // HL segments written in the current transaction set
    HierarchyNumbers hl;
    ModeFlags mode;
    EnvelopeBreaks breaks;
    EnvelopeCounters envelope;
    emc::BoundedText<emc::kRowWidth> previous_x12_version;  // AA0 field 50 of the previous claim

    SecondaryIdTable claim_secondary_ids;
    SecondaryIdTable line_secondary_ids;
    PayerAmountTable payer_amounts;
    ClaimAdjustmentTable claim_adjustments;
    ProviderTable providers;
    // 0 billing, 1 pay-to, 2..8 claim-level providers (4 the rendering provider).
    std::array<emc::ProviderIdentity, 9> provider_identities{};
    ClaimLevelState claim_state;  // subscriber relationship and claim values kept for later loops
    BillingProviderState billing_provider;  // display name and pay-to comparison texts
    LineLoopState line_loops;  // rendering search, ambulance locations, the current line's values
    PayerAdjudicationState adjudication;  // other-payer ID and MOA tables, line adjudication, line form
};

}  // namespace x12out
