// The record order rule of the claim loaders.
#include "emc/record_sequence.h"

#include <string>

#include "emc/exit_codes.h"
#include "emc/fatal_error.h"

namespace emc {

void RecordSequence::accept(RecordRole role, std::string_view record_id, unsigned line_number) {
    bool in_sequence = true;
    switch (role) {
    case RecordRole::kFileOrBatchHeader:
        in_sequence = !claim_open_;
        break;
    case RecordRole::kClaimHeader:
        claim_open_ = true;
        payer_seen_ = line_seen_ = false;
        break;
    case RecordRole::kPayerChild:
        in_sequence = claim_open_ && payer_seen_;
        break;
    case RecordRole::kServiceLineChild:
        in_sequence = claim_open_ && line_seen_;
        break;
    case RecordRole::kClaimRecord:
    case RecordRole::kClaimTrailer:
        in_sequence = claim_open_;
        break;
    case RecordRole::kPayer:
        in_sequence = claim_open_;
        payer_seen_ = true;
        break;
    case RecordRole::kServiceLine:
        in_sequence = claim_open_;
        line_seen_ = true;
        break;
    case RecordRole::kBatchOrFileTrailer:
        claim_open_ = false;
        break;
    case RecordRole::kUnplaced:
        break;
    }
    if (!in_sequence) {
        throw FatalError(kExitRecordOutOfSequence, message_record_out_of_sequence(std::string(record_id), line_number));
    }
    if (role == RecordRole::kClaimTrailer) claim_open_ = false;
}

}  // namespace emc
