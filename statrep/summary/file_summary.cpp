// Directory summary of one file: the envelope walk with a response loop that counts the
// complete responses by kind and level, and the guard that turns any exception into the
// file's failure.
#include "statrep/summary/file_summary.h"

#include "statrep/loops/response_loop.h"
#include "statrep/reader/envelope_walk.h"

namespace statrep {

namespace {

class SummaryCounter : public EnvelopeHooks {
public:
    SummaryCounter(InputFileHandling& input, FileSummary& summary) : input_(input), summary_(summary) {}

    // The envelope values of the file's first accepted set, before its BHT is examined.
    void SetStart() override {
        if (summary_.captured) return;
        const Envelope& envelope = input_.Envelopes();
        summary_.interchange_control_number = envelope.InterchangeControlNumber();
        summary_.group_date = envelope.GroupDate();
        summary_.group_time = envelope.GroupTime();
        summary_.sender_code = envelope.SenderCode();
        summary_.receiver_code = envelope.ReceiverCode();
        summary_.group_control_number = envelope.GroupControlNumber();
        summary_.set_control_number = envelope.TransactionSetControlNumber();
        summary_.captured = true;
    }

    int ResponseLoop() override {
        return LoadResponsesOfSet(input_, level_type_, [this] { count(); });
    }

private:
    void count() {
        bool claim = level_type_ == kLevelClaim || level_type_ == kLevelPatientClaim;
        if (input_.Envelopes().TransactionKind() == kKindStatusResponse) {
            ++(claim ? summary_.status_claim : summary_.status_other);
        } else {
            ++(claim ? summary_.ack_claim : summary_.ack_other);
        }
    }

    InputFileHandling& input_;
    FileSummary& summary_;
    int level_type_ = kLevelTransmission;
};

int unexpected_exception(InputFileHandling& input) {
    return input.Errors().Fail(kExitInvalidFile, "Input file '" + input.Reader().InputName() +
                                                     " is not a valid " +
                                                     "ANSI-277 file (unexpected exception)");
}

}  // namespace

int SummariseFile(InputFileHandling& input, const std::string& path, FileSummary& summary) {
    summary = FileSummary{};
    X12Reader& reader = input.Reader();
    int result = kExitSuccess;
    try {
        // A subdirectory or any other entry that is no regular file is refused here unopened.
        reader.OpenInput(path);
        SummaryCounter counter(input, summary);
        result = WalkEnvelopes(reader, input.Envelopes(), counter);
    } catch (...) {
        result = unexpected_exception(input);
    }
    reader.CloseInput();
    return result;
}

}  // namespace statrep
