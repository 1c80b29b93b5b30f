// Opening and closing the interchange, group and transaction set around the claims: a
// converter opens what the next claim needs and closes to the level its break requests ask
// for; at the end of the input everything open is closed.
#pragma once

#include <string_view>

#include "x12out/envelope_writers.h"
#include "x12out/output.h"

namespace x12out {

// Where a converter's input gives the envelope headers. Each is asked for only when its
// envelope is opened; the views it fills must stay valid until the next request.
class EnvelopeHeaderSource {
public:
    virtual ~EnvelopeHeaderSource() = default;
    virtual void interchange_header(InterchangeHeader& header) = 0;
    virtual void group_header(GroupHeader& header) = 0;
    virtual void transaction_header(TransactionHeader& header) = 0;
};

// Requests to close envelope levels before the next claim.
struct EnvelopeBreaks {
    bool new_interchange = false;
    bool new_group = false;
    bool new_transaction = false;
    void clear() { *this = EnvelopeBreaks{}; }
};

// What a claim's records ask of the envelopes after it: the file trailer and batch trailer
// found with the claim, the file header's requests for a new interchange or group after
// its file or after each batch, and the claim's own request to close the transaction set.
struct TrailerBreakRequests {
    bool file_trailer_found = false;
    bool new_interchange_after_file = false;
    bool new_group_after_file = false;
    bool batch_trailer_found = false;
    bool new_group_after_batch = false;
    bool close_transaction_set = false;
};

// Sets the breaks (cleared first) the requests ask for before the next claim.
void request_trailer_breaks(const TrailerBreakRequests& requests, EnvelopeBreaks& breaks);

// A claim whose X12 version text differs from the previous claim's (when there was one)
// starts a new group, and a new interchange when the first six characters differ.
void note_version_change(std::string_view previous, std::string_view current, EnvelopeBreaks& breaks);

// The version text of the claims read so far (empty before the first).
using VersionText = emc::BoundedText<64>;

// Guide selection from a claim's version field, the same in both converters: the field read
// as version_text does, a change from the previous claim's version noted (which it then
// replaces), and the guide it names for the claim family.
Guide select_version_guide(std::string_view version_field, char repetition, ClaimFamily family,
                           VersionText& previous, EnvelopeBreaks& breaks);

// The outermost envelope a close reaches; those inside it close first.
enum class Envelope { kTransactionSet, kGroup, kInterchange };

// Writes ISA, GS, ST and BHT (and the 4010 REF 87) for the envelopes that are not open,
// raising the loop level to the open transaction set.
void open_envelopes(Output& x12, EnvelopeHeaderSource& source);

// Writes SE, GE and IEA for the open envelopes up to the outermost one, innermost first,
// and lowers the loop level to just outside it.
void close_envelopes(Output& x12, Envelope outermost);

// Acts on the break requests (the widest one wins) and clears them.
void apply_breaks(Output& x12, EnvelopeBreaks& breaks);

}  // namespace x12out
