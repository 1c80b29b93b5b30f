// The status block of the report: for each STC of a level, the heading with its dates,
// amounts and message whenever they change, and one numbered entry per status composite.
#include "statrep/report/status_blocks.h"

#include <charconv>

#include "statrep/text/amounts.h"
#include "statrep/text/dates.h"
#include "statrep/text/string_utilities.h"
#include "statrep/text/wrap.h"

namespace statrep {

namespace {

// The STC elements whose change brings a new heading, in this order.
constexpr const char* kHeaderPaths[] = {"STC02", "STC04", "STC05", "STC06", "STC07", "STC08", "STC09", "STC12"};
// Derived from the table, so the arrays of header values grow with it. The enumerators below have
// to be extended by hand.
constexpr std::size_t kHeaderValues = sizeof(kHeaderPaths) / sizeof(kHeaderPaths[0]);
// Indexes into the values read through kHeaderPaths. The order must match that table: kStatusDate
// is 0 for STC02 and kMessage is 7 for STC12.
enum HeaderValue : std::size_t {
    kStatusDate, kSubmittedCharges, kPaymentAmount, kPaymentDate, kPaymentMethod, kIssueDate, kTrace, kMessage
};

// Blanks before the further lines of a wrapped category, status or entity description.
constexpr std::size_t kCompositeContinuation = 18;
// Blanks before the further lines of a wrapped STC12 message.
constexpr std::size_t kMessageContinuation = 15;

// True for an empty text as well as for one of blanks alone, which is how status_header recognises
// a line that holds nothing but its indentation.
bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// An unlisted code is shown as it stands. The result may then be a view of the argument, so it
// lives no longer than the argument does.
std::string_view payment_method(std::string_view code) {
    if (code == "CHK") return "Check";
    if (code == "FWT") return "Wire";
    return code;
}

// " (Accepted)" or " (Rejected)" for claims and service lines, from STC03.
const char* action_text(std::string_view level, std::string_view action) {
    if (level != "2200D" && level != "2220D") return "";
    if (action == "WQ") return " (Accepted)";
    if (action == "U") return " (Rejected)";
    return "";
}

// Adds `text`, trimmed, right aligned in `width` columns (as PadLeft does).
void append_padded_left(LineBuffer& lines, std::string_view text, std::size_t width) {
    // A text longer than `width` is not cut; it pushes the rest of its line to the right.
    text = TrimmedView(text);
    if (text.size() < width) lines.AppendBlanks(width - text.size());
    lines.Append(text);
}

}  // namespace

// Parses the element paths once, since they are needed again for each STC record. service_ is
// built from values_, so values_ has to be declared before it in the class: members are
// initialised in declaration order.
StatusBlocks::StatusBlocks(InputFileHandling& input, CodeTables& tables)
    : input_(input),
      tables_(tables),
      action_path_(ParseElementPath("STC03")),
      stc10_path_(ParseElementPath("STC10-1")),
      stc11_path_(ParseElementPath("STC11-1")),
      composites_{composite_paths("STC01"), composite_paths("STC10"), composite_paths("STC11")},
      values_(input.Store()),
      service_(values_) {
    for (std::size_t i = 0; i < kHeaderValues; ++i) header_paths_[i] = ParseElementPath(kHeaderPaths[i]);
}

// Components 1 to 4 fill CompositePaths by position, so its members and this list have to be kept
// in the same order.
StatusBlocks::CompositePaths StatusBlocks::composite_paths(std::string_view composite) {
    const std::string name(composite);
    return {ParseElementPath(name + "-1"), ParseElementPath(name + "-2"), ParseElementPath(name + "-3"),
            ParseElementPath(name + "-4")};
}

// The status block of a service line is indented by two blanks and its descriptions are two
// columns narrower. Both layouts therefore end at the same column: 2 + 18 + 59 = 79 and 18 + 61 =
// 79.
StatusBlockLayout StatusBlockLayoutOf(std::string_view level) {
    if (level == "2220D") return {"  ", 59};
    return {"", 61};
}

// `first` should be as wide as `continuation`, or the further lines do not stand under the first.
// "  Status Desc: " has the 15 characters of kMessageContinuation.
void StatusBlocks::wrapped_lines(std::string_view indentation, std::string_view first, const WrappedText& wrapped,
                                 std::size_t continuation, LineBuffer& lines) {
    lines.Append(indentation);
    lines.Append(first);
    continued_lines(indentation, wrapped, continuation, lines);
}

// Expects the indentation and label of the first line to be in the buffer already; the first
// AddLine completes that line. The further lines have to bring their own indentation.
void StatusBlocks::continued_lines(std::string_view indentation, const WrappedText& wrapped,
                                   std::size_t continuation, LineBuffer& lines) {
    lines.AddLine(wrapped.lines[0]);
    // More than ten lines count as ten: the wrapper has dropped the rest.
    for (int i = 1; i < wrapped.LineCount(); ++i) {
        lines.Append(indentation);
        lines.AppendBlanks(continuation);
        lines.AddLine(wrapped.lines[static_cast<std::size_t>(i)]);
    }
}

// The labels passed in are 11 characters wide. With 4 for the code and 3 for the dash, the
// description starts after 18, which is kCompositeContinuation. A label of another width would
// break the alignment.
void StatusBlocks::code_description_lines(std::string_view indentation, std::string_view label, std::string_view code,
                                          const WrappedText& wrapped, LineBuffer& lines) {
    lines.Append(indentation);
    lines.Append(label);
    append_padded_left(lines, code, 4);
    lines.Append(" - ");
    continued_lines(indentation, wrapped, kCompositeContinuation, lines);
}

// Writes the heading with the current values of the record, not just those that changed. `values`
// must hold kHeaderValues entries in the order of HeaderValue.
void StatusBlocks::status_header(const std::string& heading, const std::string_view* values, StatusBlockLayout layout,
                                 LineBuffer& lines) {
    const std::string_view indentation(layout.indentation);
    lines.AddLine("");
    lines.Append(indentation);
    lines.AddLine(heading);
    if (!values[kStatusDate].empty()) {
        lines.Append(indentation);
        lines.Append("  Status Date: ");
        lines.AppendX12Date(values[kStatusDate]);
        lines.EndLine();
    }
    if (!values[kSubmittedCharges].empty()) {
        lines.Append(indentation);
        scratch_.clear();
        AppendAmount(scratch_, "  Total Submitted Charges: ", values[kSubmittedCharges]);
        lines.AddLine(scratch_);
    }
    // Payment date, method, issue date and trace number are shown only together with a payment
    // amount; without STC05 both lines are left out.
    if (!values[kPaymentAmount].empty()) {
        std::string& payment = scratch_;
        payment.assign(indentation);
        AppendAmount(payment, "  Claim Payment Amt: ", values[kPaymentAmount]);
        if (!values[kPaymentDate].empty()) {
            payment += "   Payment Date: ";
            AppendX12Date(payment, values[kPaymentDate]);
        }
        if (!values[kPaymentMethod].empty()) {
            payment += "  Method: ";
            payment += payment_method(values[kPaymentMethod]);
        }
        // An amount that is no number adds no text. If date and method are missing too, only the
        // indentation remains and no line is written.
        if (!is_blank(payment)) lines.AddLine(payment);
        // Without an issue date the trace label opens the line, without indentation.
        std::string& issue = scratch_;
        // This is the same string as `payment`, so the payment line has to be added before it is
        // cleared here.
        issue.clear();
        if (!values[kIssueDate].empty()) {
            issue += indentation;
            issue += "  Check Issue/EFT Eff Date: ";
            AppendX12Date(issue, values[kIssueDate]);
        }
        if (!values[kTrace].empty()) {
            issue += "  Check/EFT Trace #: ";
            issue += values[kTrace];
        }
        if (!is_blank(issue)) lines.AddLine(issue);
    }
    if (!values[kMessage].empty()) {
        wrapped_lines(indentation, "  Status Desc: ", WrapText(values[kMessage], kStatusMessageWidth),
                      kMessageContinuation, lines);
    }
}

// Goes through the STC records of the level, writes a heading when the header values call for one,
// and then the entries for STC01, STC10 and STC11. It also serves the service line block, which
// passes "2220D".
void StatusBlocks::WriteStatusBlock(std::string_view level, LineBuffer& lines) {
    const StatusBlockLayout layout = StatusBlockLayoutOf(level);
    const ResponseStore& store = input_.Store();
    auto [records, heading] = store.ReadStatusRecords(level);
    // Views into the STC records, which stay unchanged while the block is written.
    std::string_view previous[kHeaderValues];
    // Runs on through the whole block: if the first record has STC01 and STC10, they are numbered
    // 1 and 2, and the second record starts at 3.
    int number = 1;
    for (const TSTCSegment& record : *records) {
        // The first record with an empty first field ends the list; records after it are not
        // looked at.
        if (record.Fields[0].empty()) break;
        std::string_view values[kHeaderValues];
        bool changed = false;
        for (std::size_t i = 0; i < kHeaderValues; ++i) {
            values[i] = store.ReadStatusElementView(record, header_paths_[i]);
            // A value that has become empty brings no heading by itself. For the first record
            // `previous` is empty, so a single filled value is enough, and a record without header
            // values gets no heading.
            if (!values[i].empty() && values[i] != previous[i]) changed = true;
        }
        if (changed) status_header(heading, values, layout, lines);
        // Copies empty values too, so the comparison is with the record directly before. The
        // messages "A", empty, "A" give a heading at the first and the third record.
        for (std::size_t i = 0; i < kHeaderValues; ++i) previous[i] = values[i];

        lines.AddLine("");
        WriteStatusComposite(number++, record, "STC01", level, lines);
        // STC10 and STC11 are optional and count as present when their first component is filled.
        // STC01 is written without such a test.
        if (!store.ReadStatusElementView(record, stc10_path_).empty()) {
            lines.AddLine("");
            WriteStatusComposite(number++, record, "STC10", level, lines);
        }
        if (!store.ReadStatusElementView(record, stc11_path_).empty()) {
            lines.AddLine("");
            WriteStatusComposite(number++, record, "STC11", level, lines);
        }
    }
}

// Writes one numbered entry: the title line, then category, status and, if there is one, entity.
void StatusBlocks::WriteStatusComposite(int number, const TSTCSegment& record, std::string_view composite,
                                        std::string_view level, LineBuffer& lines) {
    const StatusBlockLayout layout = StatusBlockLayoutOf(level);
    const ResponseStore& store = input_.Store();
    const CompositePaths* cached = composite == "STC01"   ? &composites_[0]
                                   : composite == "STC10" ? &composites_[1]
                                   : composite == "STC11" ? &composites_[2]
                                                          : nullptr;
    // Paths of another composite are parsed on the spot. They are held in a local of the function
    // so that the reference below stays valid until the end.
    const CompositePaths paths_of_other = cached ? CompositePaths{} : composite_paths(composite);
    const CompositePaths& paths = cached ? *cached : paths_of_other;

    lines.Append(layout.indentation);
    lines.Append(input_.Envelopes().KindWord());
    char number_text[24] = {' ', '#'};
    // The end passed to to_chars leaves one byte free for the colon. An int takes at most 11
    // characters, so the buffer is ample; number 3 becomes " #3:".
    char* end = std::to_chars(number_text + 2, number_text + sizeof number_text - 1, number).ptr;
    *end++ = ':';
    lines.Append(std::string_view(number_text, static_cast<std::size_t>(end - number_text)));
    // The action comes from STC03 of the record, not from the composite, so the entries of one
    // record carry the same text.
    lines.AddLine(action_text(level, store.ReadStatusElementView(record, action_path_)));

    std::string_view category = store.ReadStatusElementView(record, paths.category);
    code_description_lines(layout.indentation, "  Category:", category,
                           status_description(StatusCodeType::kCategory, category, layout.description_width),
                           lines);

    std::string_view status = store.ReadStatusElementView(record, paths.status);
    std::string_view qualifier = store.ReadStatusElementView(record, paths.qualifier);
    // A qualifier says that the status code belongs to another code list, so it is not looked up
    // in the status table. A fixed text stands in place of the description, and the code keeps its
    // 4 columns.
    if (!qualifier.empty()) {
        lines.Append(layout.indentation);
        lines.Append("  Status:  ");
        append_padded_left(lines, status, 4);
        lines.Append(" - ");
        lines.AddLine(qualifier == "RX" ? kRxStatusDescription : kUnknownStatusCodeType);
    } else {
        code_description_lines(layout.indentation, "  Status:  ", status,
                               status_description(StatusCodeType::kStatus, status, layout.description_width),
                               lines);
    }

    std::string_view entity = store.ReadStatusElementView(record, paths.entity);
    // The entity is optional, so without it the entry ends after the status.
    if (entity.empty()) return;
    code_description_lines(layout.indentation, "  Entity:  ", entity,
                           status_description(StatusCodeType::kEntity, entity, layout.description_width),
                           lines);
}

}  // namespace statrep
