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

// "BHT01 0010, BHT02 13, BHT06 RQ": the values of the BHT that the set was judged by.
std::string bht_values(const TSegmentView& bht) {
    return "BHT01 " + std::string(bht.Fields[1]) + ", BHT02 " + std::string(bht.Fields[2]) + ", BHT06 " +
           std::string(bht.Fields[6]);
}

// Why a set is skipped, for its banner; the current segment is the ST or BHT not accepted.
std::string set_skip_reason(SkipCause cause, const TSegmentView& segment, const Envelope& envelope) {
    // In this case the segment is the ST, so its fields must not be read as BHT values; the causes
    // at the end of the function quote the BHT.
    if (cause == SkipCause::kSetNot277) {
        return "NOT A CLAIM STATUS TRANSACTION SET (ST01 " + std::string(segment.Fields[1]) + ")";
    }
    if (cause == SkipCause::kSetWithoutVersion) {
        return "VERSION NOT SUPPORTED (GS08 " + envelope.VersionIdentifier() + ")";
    }
    // Any cause not named here gets the last wording, so a new SkipCause needs its own branch.
    const char* what = cause == SkipCause::kSetNotStatusResponse    ? "NOT A CLAIM STATUS RESPONSE"
                       : cause == SkipCause::kSetNotAcknowledgement ? "NOT A CLAIM ACKNOWLEDGEMENT"
                                                                    : "FOLLOWS AN INFORMATION ITEM SET";
    return std::string(what) + " (" + bht_values(segment) + ")";
}

}  // namespace

void ReportWriter::line(std::string_view text) {
    // Lines between blocks join the lines held in the buffer, so the order stays that of
    // writing them.
    lines_.AddLine(text);
    // Resets the slot index after each line; the text stays in the buffer until enough has
    // gathered to be written out.
    lines_.EndBlock();
}

void ReportWriter::banner(const std::string& text) {
    line("");
    line("");
    line(text);
    line("");
}

// Writes the total of one envelope level, then its end line. An empty end_line, as the file level
// passes, also drops the blank line that would separate the two.
void ReportWriter::closing(const char* scope, std::int64_t count, const std::string& end_line) {
    line("");
    line("");
    // The kind is read at the time of the call, so the totals of an interchange or the file take
    // their noun from the kind the envelope holds then. With any other kind the total line is left
    // out and only the end line remains.
    int kind = input_.Envelopes().TransactionKind();
    if (kind == kKindStatusResponse || kind == kKindAcknowledgement) {
        const char* noun = kind == kKindStatusResponse ? "Responses" : "Acknowledgements";
        line(std::string("Total ") + noun + " In This " + scope + ":  " + std::to_string(count));
        if (!end_line.empty()) line("");
    }
    if (!end_line.empty()) line(end_line);
}

void ReportWriter::InterchangeStart() {
    // The first interchange gets no banner. The group count restarts below, so the first group of
    // each interchange gets none either.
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
    // Rearranges CCYYMMDD and HHMM by position: 20240315 and 1430 give 03/15/2024  14:30. The
    // fixed offsets rely on the lengths the GS check has enforced.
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

void ReportWriter::GroupSkipped() {
    // The number and GS01 come from the GS segment itself, which must still be the current segment
    // here. The group count is left alone, so a skipped group does not make the next one count as
    // a later group.
    const TSegmentView& gs = input_.Reader().Segment();
    banner("*** SKIPPED FUNCTIONAL GROUP (GS/GE) # " + std::string(gs.Fields[6]) +
           " - NOT A CLAIM STATUS GROUP (GS01 " + std::string(gs.Fields[1]) + ") ***");
}

void ReportWriter::SetSkipped() {
    const Envelope& envelope = input_.Envelopes();
    const TSegmentView& segment = input_.Reader().Segment();
    const SkipCause cause = envelope.LastSkipCause();
    // A set skipped at its ST was never accepted: its control number is the ST's own.
    const std::string control_number =
        cause == SkipCause::kSetNot277 ? std::string(segment.Fields[2]) : envelope.TransactionSetControlNumber();
    banner("*** SKIPPED TRANSACTION SET (ST/SE) # " + control_number + " - " +
           set_skip_reason(cause, segment, envelope) + " ***");
}

// Totals move up one level at each end: the set's count is printed, added to the group and then
// cleared. Sets with 3 and 2 responses leave group_total_ at 5, which GroupEnd prints and passes
// on to the interchange.
void ReportWriter::SetEnd() {
    LoopParser& loops = input_.Loops();
    closing(kSetScope, loops.ResponsesInSet(),
            "*** END TRANSACTION SET (ST/SE) # " + input_.Envelopes().TransactionSetControlNumber() + " ***");
    group_total_ += loops.ResponsesInSet();
    // Must come after both uses of the count above; without it the next set would count these
    // responses again.
    loops.ResetResponsesInSet();
}

void ReportWriter::GroupEnd() {
    closing(kGroupScope, group_total_,
            "*** END FUNCTIONAL GROUP (GS/GE) # " + input_.Envelopes().GroupControlNumber() + " ***");
    interchange_total_ += group_total_;
    // Cleared only after it is added to the interchange, so that the next group starts from 0.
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

// Called after the walk whatever its result, so lines still held are written even when FileEnd was
// not reached. After FileEnd the buffer is empty and this writes nothing.
void ReportWriter::Finish() { lines_.FlushLines(); }

// Loads and writes the responses of one set in turn, each followed by its service lines, until a
// load returns a result above kLoadRead. The last result decides what is returned.
int ReportWriter::ResponseLoop() {
    LoopParser& loops = input_.Loops();
    int result = kLoadRead;
    while (result < kLoadEndOfSet) {
        bool complete = false;
        bool service_follows = false;
        result = loops.LoadResponse(true, complete, service_follows, level_type_);
        if (result > kLoadRead) break;
        // Written before any service line is loaded, so the service line blocks come after their
        // response.
        if (complete) WriteResponseBlock(level_type_);
        int service_line = 0;
        while (service_follows) {
            result = loops.LoadServiceLine(complete, service_follows, level_type_);
            // Leaves only the inner loop; the outer condition then tests the same result to decide
            // whether another response is loaded.
            if (result > kLoadRead) break;
            // Counts every line read, complete or not, so numbers keep the position in the claim:
            // if the second of three is incomplete, the blocks are numbered 1 and 3.
            ++service_line;
            // Without a details object the lines are still read, which moves the parser on to the
            // next response.
            if (complete && details_) {
                details_->WriteServiceLineBlock(service_line, lines_);
                lines_.EndBlock();
            }
        }
    }
    return ResponseLoadFailure(input_.Errors(), input_.Reader().InputName(), result);
}

}  // namespace statrep
