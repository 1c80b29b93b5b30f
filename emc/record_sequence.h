// The order rule both converters hold their input records to: claim-level records belong
// inside an open claim (after its claim header, before its trailer), file and batch headers
// outside one, and payer and service line children after a parent of the same claim. A
// record out of that order would be billed on another claim or dropped, so it ends the run.
#pragma once

#include <string_view>

namespace emc {

// What a record is to the order rule.
enum class RecordRole {
    kFileOrBatchHeader,   // needs no open claim
    kClaimHeader,         // ends any open claim and opens the next one
    kClaimRecord,         // needs an open claim
    kPayer,               // a claim record that parents the payer children after it
    kPayerChild,          // needs a payer record in the open claim
    kServiceLine,         // a claim record that parents the line children after it
    kServiceLineChild,    // needs a service line record in the open claim
    kClaimTrailer,        // a claim record that closes its claim
    kBatchOrFileTrailer,  // fine anywhere; closes a claim whose trailer is missing
    kUnplaced,            // read by nothing; neither checked nor changing the order
};

class RecordSequence {
public:
    // Takes in the next record read; throws FatalError 12 naming the record ID and the
    // 1-based input line when the record is out of sequence. Checking the same record again
    // (a line handed back and read once more) gives the same answer.
    void accept(RecordRole role, std::string_view record_id, unsigned line_number);

private:
    bool claim_open_ = false;
    bool payer_seen_ = false;
    bool line_seen_ = false;
};

}  // namespace emc
