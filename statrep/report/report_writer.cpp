// Report mode's envelope actions: group headers, START NEW banners, totals at every envelope
// level, and the response loop with its service lines.
#include "statrep/report/report_writer.h"

#include "statrep/loops/load_failure.h"
#include "statrep/loops/loop_parser.h"

namespace statrep {

namespace {

// The scope words of the totals lines.
constexpr const char* kSetScope = "Transaction Set";
constexpr const char* kGroupScope = "Functional Group";
constexpr const char* kInterchangeScope = "Interchange Envelope";
constexpr const char* kFileScope = "Physical File";

}  // namespace

void ReportWriter::line(std::string_view text) {
    // Lines between blocks join the lines held in the buffer, so the order stays that of
    // writing them.
    lines_.AddLine(text);
    lines_.EndBlock();
}

void ReportWriter::banner(const std::string& text) {
    line("");
    line("");
    line(text);
    line("");
}

void ReportWriter::closing(const char* scope, std::int64_t count, const std::string& end_line) {
    line("");
    line("");
    int kind = input_.Envelopes().TransactionKind();
    if (kind == kKindStatusResponse || kind == kKindAcknowledgement) {
        const char* noun = kind == kKindStatusResponse ? "Responses" : "Acknowledgements";
        line(std::string("Total ") + noun + " In This " + scope + ":  " + std::to_string(count));
        if (!end_line.empty()) line("");
    }
    if (!end_line.empty()) line(end_line);
}

void ReportWriter::InterchangeStart() {
    if (++interchanges_ > 1) {
        banner("*** START NEW INTERCHANGE ENVELOPE (ISA/IEA) # " +
               input_.Envelopes().InterchangeControlNumber() + " ***");
    }
    groups_in_interchange_ = 0;
}

void ReportWriter::GroupStart() {
    const Envelope& envelope = input_.Envelopes();
    if (++groups_in_interchange_ > 1) {
        banner("*** START NEW FUNCTIONAL GROUP (GS/GE) # " + envelope.GroupControlNumber() + " ***");
    }
    sets_in_group_ = 0;
    // The GS check accepted only an eight-digit date and a four-digit time.
    const std::string& date = envelope.GroupDate();
    const std::string& time = envelope.GroupTime();
    line(envelope.KindWord() + " Created (GS04/05):       " + date.substr(4, 2) + "/" + date.substr(6, 2) +
         "/" + date.substr(0, 4) + "  " + time.substr(0, 2) + ":" + time.substr(2, 2));
    line("Sender Code (GS02):                      " + envelope.SenderCode());
    line("Receiver Code (GS03):                    " + envelope.ReceiverCode());
    line("");
}

void ReportWriter::SetStart() {
    if (++sets_in_group_ > 1) {
        banner("*** START NEW TRANSACTION SET (ST/ST) # " + input_.Envelopes().TransactionSetControlNumber() +
               " ***");
    }
}

void ReportWriter::SetEnd() {
    LoopParser& loops = input_.Loops();
    closing(kSetScope, loops.ResponsesInSet(),
            "*** END TRANSACTION SET (ST/SE) # " + input_.Envelopes().TransactionSetControlNumber() + " ***");
    group_total_ += loops.ResponsesInSet();
    loops.ResetResponsesInSet();
}

void ReportWriter::GroupEnd() {
    closing(kGroupScope, group_total_,
            "*** END FUNCTIONAL GROUP (GS/GE) # " + input_.Envelopes().GroupControlNumber() + " ***");
    interchange_total_ += group_total_;
    group_total_ = 0;
}

void ReportWriter::InterchangeEnd() {
    closing(kInterchangeScope, interchange_total_,
            "*** END INTERCHANGE ENVELOPE (ISA/IEA) # " + input_.Envelopes().InterchangeControlNumber() +
                " ***");
    file_total_ += interchange_total_;
    interchange_total_ = 0;
}

void ReportWriter::FileEnd() {
    closing(kFileScope, file_total_, "");
    lines_.FlushLines();
}

void ReportWriter::Finish() { lines_.FlushLines(); }

int ReportWriter::ResponseLoop() {
    LoopParser& loops = input_.Loops();
    int result = kLoadRead;
    while (result < kLoadEndOfSet) {
        bool complete = false;
        bool service_follows = false;
        result = loops.LoadResponse(true, complete, service_follows, level_type_);
        if (result > kLoadRead) break;
        if (complete) WriteResponseBlock(level_type_);
        int service_line = 0;
        while (service_follows) {
            result = loops.LoadServiceLine(complete, service_follows, level_type_);
            if (result > kLoadRead) break;
            ++service_line;
            if (complete && details_) {
                details_->WriteServiceLineBlock(service_line, lines_);
                lines_.EndBlock();
            }
        }
    }
    return ResponseLoadFailure(input_.Errors(), input_.Reader().InputName(), result);
}

}  // namespace statrep
