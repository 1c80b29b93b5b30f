// The status block of the report: for each STC of a level, the heading with its dates,
// amounts and message whenever they change, and one numbered entry per status composite.
#include "statrep/report_creation_status_blocks.h"

#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// The STC elements whose change brings a new heading, in this order.
constexpr const char* kHeaderPaths[] = {"STC02", "STC04", "STC05", "STC06", "STC07", "STC08", "STC09", "STC12"};
// Follows the table, so a path added there also needs its HeaderValue name at the same position.
constexpr std::size_t kHeaderValues = sizeof(kHeaderPaths) / sizeof(kHeaderPaths[0]);
// Positions in kHeaderPaths, in the same order: kMessage is 7 and so reads STC12. Reordering one
// without the other would print values under the wrong labels.
enum HeaderValue : std::size_t {
    kStatusDate, kSubmittedCharges, kPaymentAmount, kPaymentDate, kPaymentMethod, kIssueDate, kTrace, kMessage
};

// Blanks before the further lines of a wrapped category, status or entity description.
constexpr std::size_t kCompositeContinuation = 18;
// Blanks before the further lines of a wrapped STC12 message.
constexpr std::size_t kMessageContinuation = 15;

// True for an empty text as well, since nothing but blanks is found in it.
bool is_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Codes other than these two are printed as they came.
std::string payment_method(const std::string& code) {
    if (code == "CHK") return "Check";
    if (code == "FWT") return "Wire";
    return code;
}

// " (Accepted)" or " (Rejected)" for claims and service lines, from STC03.
const char* action_text(std::string_view level, const std::string& action) {
    if (level != "2200D" && level != "2220D") return "";
    if (action == "WQ") return " (Accepted)";
    if (action == "U") return " (Rejected)";
    return "";
}

}  // namespace

// The element paths are parsed once here, so writing the blocks of each response needs no parsing
// for STC01, STC10 and STC11.
StatusBlocks::StatusBlocks(InputFileHandling& input, CodeTables& tables)
    : input_(input),
      tables_(tables),
      action_path_(ParseElementPath("STC03")),
      stc10_path_(ParseElementPath("STC10-1")),
      stc11_path_(ParseElementPath("STC11-1")),
      composites_{composite_paths("STC01"), composite_paths("STC10"), composite_paths("STC11")},
      values_(input.Store()) {
    for (std::size_t i = 0; i < kHeaderValues; ++i) header_paths_[i] = ParseElementPath(kHeaderPaths[i]);
}

// The four paths fill CompositePaths by position, so their order here has to match the order of
// its members.
StatusBlocks::CompositePaths StatusBlocks::composite_paths(std::string_view composite) {
    const std::string name(composite);
    return {ParseElementPath(name + "-1"), ParseElementPath(name + "-2"), ParseElementPath(name + "-3"),
            ParseElementPath(name + "-4")};
}

// Service lines are indented by two blanks and get a description two characters narrower, so both
// layouts end at the same column: 2 + 59 = 61.
StatusBlockLayout StatusBlockLayoutOf(std::string_view level) {
    if (level == "2220D") return {"  ", 59};
    return {"", 61};
}

// The first line carries the label and each further one is blank-filled to the column where the
// text began. lines[0] is written before the count is looked at, so an empty description still
// leaves its label in the report.
void StatusBlocks::wrapped_lines(std::string_view indentation, const std::string& first, const WrappedText& wrapped,
                                 std::size_t continuation, LineBuffer& lines) {
    lines.Append(indentation);
    lines.Append(first);
    lines.AddLine(wrapped.lines[0]);
    // More than ten lines count as ten: the wrapper has dropped the rest.
    for (int i = 1; i < wrapped.LineCount(); ++i) {
        lines.Append(indentation);
        lines.Append(std::string(continuation, ' '));
        lines.AddLine(wrapped.lines[static_cast<std::size_t>(i)]);
    }
}

// Takes an array of kHeaderValues texts indexed by HeaderValue; an empty one leaves out its part.
void StatusBlocks::status_header(const std::string& heading, const std::string* values, StatusBlockLayout layout,
                                 LineBuffer& lines) {
    const std::string indentation(layout.indentation);
    lines.AddLine("");
    lines.AddLine(indentation + heading);
    if (!values[kStatusDate].empty()) {
        lines.AddLine(indentation + "  Status Date: " + FormatX12Date(values[kStatusDate]));
    }
    if (!values[kSubmittedCharges].empty()) {
        lines.AddLine(indentation + FormatAmount("  Total Submitted Charges: ", values[kSubmittedCharges]));
    }
    // Payment date, method, issue date and trace are printed only along with a payment amount;
    // without STC05 they are passed over.
    if (!values[kPaymentAmount].empty()) {
        std::string payment = indentation + FormatAmount("  Claim Payment Amt: ", values[kPaymentAmount]);
        if (!values[kPaymentDate].empty()) payment += "   Payment Date: " + FormatX12Date(values[kPaymentDate]);
        if (!values[kPaymentMethod].empty()) payment += "  Method: " + payment_method(values[kPaymentMethod]);
        // FormatAmount returns nothing, not even the label, for an amount it cannot parse. With no
        // date or method either, just the indentation is left, and no line is written.
        if (!is_blank(payment)) lines.AddLine(payment);
        // Without an issue date the trace label opens the line, without indentation.
        std::string issue;
        if (!values[kIssueDate].empty()) {
            issue = indentation + "  Check Issue/EFT Eff Date: " + FormatX12Date(values[kIssueDate]);
        }
        if (!values[kTrace].empty()) issue += "  Check/EFT Trace #: " + values[kTrace];
        if (!is_blank(issue)) lines.AddLine(issue);
    }
    // The label "  Status Desc: " is 15 characters long, which is why kMessageContinuation lines
    // up the further lines under the message.
    if (!values[kMessage].empty()) {
        wrapped_lines(indentation, "  Status Desc: ", WrapText(values[kMessage], kStatusMessageWidth),
                      kMessageContinuation, lines);
    }
}

// Compares each STC with the one before it to decide on a heading, then writes its composites. The
// entry number runs on through the whole level: an STC with STC01 and STC10 takes #1 and #2, and
// the next STC starts at #3.
void StatusBlocks::WriteStatusBlock(std::string_view level, LineBuffer& lines) {
    const StatusBlockLayout layout = StatusBlockLayoutOf(level);
    const ResponseStore& store = input_.Store();
    auto [records, heading] = store.ReadStatusRecords(level);
    // All empty at the start, so the first STC with any heading value gets a heading.
    std::string previous[kHeaderValues];
    int number = 1;
    for (const TSTCSegment& record : *records) {
        // A record whose first field is empty ends the list; records after it are not looked at.
        if (record.Fields[0].empty()) break;
        std::string values[kHeaderValues];
        bool changed = false;
        for (std::size_t i = 0; i < kHeaderValues; ++i) {
            values[i] = store.ReadStatusElement(record, header_paths_[i]);
            // A value that goes missing brings no heading, only a new non-empty one does.
            if (!values[i].empty() && values[i] != previous[i]) changed = true;
        }
        if (changed) status_header(heading, values, layout, lines);
        // Empty values are remembered too: a date present, then absent, then present again gives a
        // heading at the first and third STC. This has to come after status_header, because the
        // move gives the texts away.
        for (std::size_t i = 0; i < kHeaderValues; ++i) previous[i] = std::move(values[i]);

        lines.AddLine("");
        WriteStatusComposite(number++, record, "STC01", level, lines);
        // STC01 is always written, while STC10 and STC11 count as present only when their first
        // component has a value.
        if (!store.ReadStatusElement(record, stc10_path_).empty()) {
            lines.AddLine("");
            WriteStatusComposite(number++, record, "STC10", level, lines);
        }
        if (!store.ReadStatusElement(record, stc11_path_).empty()) {
            lines.AddLine("");
            WriteStatusComposite(number++, record, "STC11", level, lines);
        }
    }
}

void StatusBlocks::WriteStatusComposite(int number, const TSTCSegment& record, std::string_view composite,
                                        std::string_view level, LineBuffer& lines) {
    const StatusBlockLayout layout = StatusBlockLayoutOf(level);
    const ResponseStore& store = input_.Store();
    const CompositePaths* cached = composite == "STC01"   ? &composites_[0]
                                   : composite == "STC10" ? &composites_[1]
                                   : composite == "STC11" ? &composites_[2]
                                                          : nullptr;
    // Holds the paths of any other composite in a local of its own, so that the reference below
    // stays valid to the end of the method.
    const CompositePaths paths_of_other = cached ? CompositePaths{} : composite_paths(composite);
    const CompositePaths& paths = cached ? *cached : paths_of_other;

    lines.Append(layout.indentation);
    // STC03 belongs to the whole segment, so all entries of one STC show the same action.
    lines.AddLine(input_.Envelopes().KindWord() + " #" + std::to_string(number) + ":" +
                  action_text(level, store.ReadStatusElement(record, action_path_)));

    std::string category = store.ReadStatusElement(record, paths.category);
    // The label takes 11 characters, the padded code 4 and the dash with its blanks 3, together
    // the 18 of kCompositeContinuation. The reference from wraps_.Get lasts only until the next
    // Get, so each description is written out before another is fetched.
    wrapped_lines(layout.indentation, "  Category:" + PadLeft(category, 4) + " - ",
                  wraps_.Get(tables_.LookupStatusCode(StatusCodeType::kCategory, category), layout.description_width),
                  kCompositeContinuation, lines);

    std::string status = store.ReadStatusElement(record, paths.status);
    std::string qualifier = store.ReadStatusElement(record, paths.qualifier);
    // With a qualifier the status code is not looked up in the tables: a fixed text for RX or for
    // any other qualifier stands in for the description, on one unwrapped line.
    if (!qualifier.empty()) {
        lines.Append(layout.indentation);
        lines.AddLine("  Status:  " + PadLeft(status, 4) + " - " +
                      (qualifier == "RX" ? kRxStatusDescription : kUnknownStatusCodeType));
    } else {
        wrapped_lines(layout.indentation, "  Status:  " + PadLeft(status, 4) + " - ",
                      wraps_.Get(tables_.LookupStatusCode(StatusCodeType::kStatus, status), layout.description_width),
                      kCompositeContinuation, lines);
    }

    std::string entity = store.ReadStatusElement(record, paths.entity);
    // The entity is optional and comes last, so the entry simply ends here without it.
    if (entity.empty()) return;
    wrapped_lines(layout.indentation, "  Entity:  " + PadLeft(entity, 4) + " - ",
                  wraps_.Get(tables_.LookupStatusCode(StatusCodeType::kEntity, entity), layout.description_width),
                  kCompositeContinuation, lines);
}

}  // namespace statrep
