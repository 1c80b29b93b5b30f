// Where profconv's input gives the envelope headers: the file header AA0 and the batch
// header BA0 of the claim being converted.
#pragma once

#include "emc/field_value.h"
#include "professional/claim_state.h"
#include "x12out/envelopes.h"

namespace profconv {

class EnvelopeHeaders final : public x12out::EnvelopeHeaderSource {
public:
    explicit EnvelopeHeaders(professional::ClaimState& claim) : claim_(claim) {}

    // ISA from AA0: fields 51 and 52 (authorization, security), 35 and 36 (qualifiers,
    // "ZZ" when empty), 53 else 2 (sender), 49 else 39 else 17 (receiver), 55 (control
    // number), 54 (acknowledgment), 21 (usage).
    void interchange_header(x12out::InterchangeHeader& header) override;
    // GS: BA0 field 33 else AA0 field 2 (sender), BA0 field 48 else AA0 field 17
    // (receiver), AA0 field 38 (the BHT reference).
    void group_header(x12out::GroupHeader& header) override;
    // BHT: AA0 fields 38, 15 and 16.
    void transaction_header(x12out::TransactionHeader& header) override;

private:
    professional::ClaimState& claim_;
    // The values the headers' views point into, kept until the next request.
    emc::FieldValue authorization_, security_, sender_qualifier_, interchange_sender_, receiver_qualifier_,
        interchange_receiver_, control_number_, acknowledgment_, usage_;
    emc::FieldValue group_sender_, group_receiver_, group_reference_;
    emc::FieldValue transaction_reference_, transaction_date_, transaction_time_;
};

}  // namespace profconv
