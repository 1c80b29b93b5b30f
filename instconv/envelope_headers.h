// Where instconv's input gives the envelope headers: the file header (record 01) and the
// batch header (record 10) of the claim being converted.
#pragma once

#include "emc/field_value.h"
#include "institutional/claim_state.h"
#include "x12out/envelopes.h"
#include "x12out/output.h"

namespace instconv {

class EnvelopeHeaders final : public x12out::EnvelopeHeaderSource {
public:
    EnvelopeHeaders(institutional::ClaimState& claim, const x12out::Output& x12) : claim_(claim), x12_(x12) {}

    // ISA from record 01: fields 43 and 44 (authorization, security), 25 and 26 (qualifiers,
    // "ZZ" when empty), 45 else 36 else 2 (sender), 41 else 29 else 6 (receiver), 47 (control
    // number), 46 (acknowledgment), 18 (usage).
    void interchange_header(x12out::InterchangeHeader& header) override;
    // GS: 10 field 32 else 01 field 36 else 01 field 2 (sender), 10 field 47 else 01 field 35
    // else 01 field 6 (receiver), 01 field 28 (the BHT reference).
    void group_header(x12out::GroupHeader& header) override;
    // BHT: 01 field 28 with the date and time of the interchange.
    void transaction_header(x12out::TransactionHeader& header) override;

private:
    // The first non-empty one of the fields, read into out.
    void first_present(std::initializer_list<ub92::FieldRef> refs, emc::FieldValue& out);

    institutional::ClaimState& claim_;
    const x12out::Output& x12_;
    // The values the headers' views point into, kept until the next request.
    emc::FieldValue authorization_, security_, sender_qualifier_, interchange_sender_, receiver_qualifier_,
        interchange_receiver_, control_number_, acknowledgment_, usage_;
    emc::FieldValue group_sender_, group_receiver_, group_reference_;
    emc::FieldValue transaction_reference_;
};

}  // namespace instconv
