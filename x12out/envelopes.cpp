// The envelope levels opened and closed around the claims.
#include "x12out/envelopes.h"

namespace x12out {

void open_envelopes(Output& x12, EnvelopeHeaderSource& source) {
    if (x12.loop == LoopLevel::kNothingOpen) {
        InterchangeHeader header;
        source.interchange_header(header);
        ISA_0000(x12, header);
        x12.loop = LoopLevel::kInterchangeOpen;
    }
    if (x12.loop < LoopLevel::kGroupOpen) {
        x12.loop = LoopLevel::kGroupOpen;
        GroupHeader header;
        source.group_header(header);
        GS_0000(x12, header);
    }
    if (x12.loop < LoopLevel::kTransactionSetOpen) {
        x12.loop = LoopLevel::kTransactionSetOpen;
        ST_0000(x12);
        TransactionHeader header;
        source.transaction_header(header);
        BHT_0000(x12, header);
        if (x12.guide.is_4010()) REF_0000(x12);
    }
}

void close_envelopes(Output& x12, Envelope outermost) {
    if (x12.loop > LoopLevel::kTransactionSetClosed) {
        SE_0000(x12);
        x12.loop = LoopLevel::kTransactionSetClosed;
    }
    if (outermost == Envelope::kTransactionSet) return;
    if (x12.loop > LoopLevel::kInterchangeOpen) {
        GE_0000(x12);
        x12.loop = LoopLevel::kInterchangeOpen;
    }
    if (outermost == Envelope::kGroup) return;
    if (x12.loop > LoopLevel::kNothingOpen) {
        IEA_0000(x12);
        x12.loop = LoopLevel::kNothingOpen;
    }
}

void request_trailer_breaks(const TrailerBreakRequests& requests, EnvelopeBreaks& breaks) {
    breaks.clear();
    if (requests.file_trailer_found) {
        if (requests.new_interchange_after_file) breaks.new_interchange = true;
        if (requests.new_group_after_file) breaks.new_group = true;
    }
    if (requests.batch_trailer_found && requests.new_group_after_batch) breaks.new_group = true;
    if (requests.close_transaction_set) breaks.new_transaction = true;
}

void note_version_change(std::string_view previous, std::string_view current, EnvelopeBreaks& breaks) {
    if (previous.empty() || current == previous) return;
    breaks.new_group = true;
    if (current.substr(0, 6) != previous.substr(0, 6)) breaks.new_interchange = true;
}

Guide select_version_guide(std::string_view version_field, char repetition, ClaimFamily family,
                           VersionText& previous, EnvelopeBreaks& breaks) {
    VersionText version = version_text(version_field, repetition);
    note_version_change(previous.view(), version.view(), breaks);
    previous = version.view();
    return guide_for_version(family, version.view());
}

void apply_breaks(Output& x12, EnvelopeBreaks& breaks) {
    if (breaks.new_interchange) {
        close_envelopes(x12, Envelope::kInterchange);
    } else if (breaks.new_group) {
        close_envelopes(x12, Envelope::kGroup);
    } else if (breaks.new_transaction) {
        close_envelopes(x12, Envelope::kTransactionSet);
    }
    breaks.clear();
}

}  // namespace x12out
