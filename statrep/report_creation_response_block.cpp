// The response block of the report: payer or information source, then the transmission,
// receiver, provider, subscriber, patient and claim lines that the level type calls for.
#include "statrep/input_file_handling_loops.h"
#include "statrep/report_creation_contact.h"
#include "statrep/report_creation_writer.h"
#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// Every level not listed, claim and patient claim among them, falls to the default word. The blank
// at the end of each word separates it from the kind word that WriteResponseBlock appends next.
const char* level_word(int levelType) {
    switch (levelType) {
        case kLevelTransmission: return "Transmission ";
        case kLevelReceiver: return "Information Receiver ";
        case kLevelProvider: return "Provider of Service ";
        default: return "Claim ";
    }
}

// Qualified REF, QTY and AMT lines of a loop: label and element path.
struct LabelledValue {
    // Printed as it stands, so the two leading blanks that indent the line under its heading
    // belong to the label.
    const char* label;
    // Handed unchanged to view(); the table does not name a loop, so each loop over a table
    // decides which one is read.
    const char* path;
};

// The apostrophe of "Taxpayer's" is byte 146 of Windows-1252, as the billing product shows it.
constexpr LabelledValue kProviderReferences[] = {
    {"  State License Number: ", "REF02*0B"},
    {"  Provider UPIN Number: ", "REF02*1G"},
    {"  Provider Commercial Number: ", "REF02*G2"},
    {"  Location Number: ", "REF02*LU"},
    {"  Social Security Number: ", "REF02*SY"},
    {"  Federal Taxpayer\x92s ID Number: ", "REF02*TJ"},
    {"  Total Accepted Quantity: ", "QTY02*QA"},
    {"  Total Rejected Quantity: ", "QTY02*QC"},
};

// Read from loop 2200D by claim_lines. The order of the entries is the order of the printed lines,
// and an entry without a value prints no line.
constexpr LabelledValue kClaimReferences[] = {
    {"  ICN/DCN: ", "REF02*1K"},
    {"  TOB: ", "REF02*BLT"},
    {"  Medical Record No: ", "REF02*EA"},
    {"  Patient Control No: ", "REF02*EJ"},
    {"  Pharmacy Prescription No: ", "REF02*XZ"},
    {"  Voucher Identifier: ", "REF02*VV"},
    {"  Clearinghouse Claim ID: ", "REF02*D9"},
};

}  // namespace

// Returns a string of its own, for callers that join the text with a label or keep it across
// further lookups.
std::string ReportWriter::value(std::string_view loop, std::string_view path) {
    return values_.Value(loop, path);
}

// The result does not own its text, so the callers here test it and append it to the line buffer,
// which copies it, within the same block.
std::string_view ReportWriter::view(std::string_view loop, std::string_view path) {
    return values_.View(loop, path);
}

// Only NM102 equal to "1" builds the name from NM103, NM104 and NM105; with another or an empty
// value NM103 alone is the name.
std::string ReportWriter::party_name(std::string_view loop) {
    std::string name = value(loop, "NM102") != "1"
                           ? value(loop, "NM103")
                           : FormatPersonName(value(loop, "NM103"), value(loop, "NM104"), value(loop, "NM105"));
    return NameColumn(name);
}

// Returns the width it has appended, blanks included, because provider_lines needs it to align a
// second ID. The result must therefore match what went into the buffer: a name of 10 characters
// appends 16.
std::size_t ReportWriter::append_party_name(std::string_view loop) {
    if (view(loop, "NM102") != "1") {
        // NameColumn of NM103 without building the column as a string.
        std::string_view name = view(loop, "NM103");
        // Has to give the same column as NameColumn, or organizations and persons would be spaced
        // differently. A name of 29 characters takes 35 columns here; one of 30 goes to the
        // padding below and takes 36.
        if (name.size() < 30) {
            lines_.Append(name);
            lines_.AppendBlanks(6);
            return name.size() + 6;
        }
        std::string column = PadRight(name, 36);
        lines_.Append(column);
        return column.size();
    }
    // NM102 is "1" at this point, so party_name takes its person branch and returns the name
    // already in its column.
    std::string column = party_name(loop);
    lines_.Append(column);
    return column.size();
}

void ReportWriter::labelled_line(std::string_view label, std::string_view text) {
    lines_.Append(label);
    lines_.AddLine(text);
}

// Without a details object the status block is left out and the rest of the response prints as
// usual.
void ReportWriter::status_block(std::string_view level) {
    if (details_) details_->WriteStatusBlock(level, lines_);
}

// The ID, name and contact lines depend on the kind, and another kind gets none of them; the
// communication numbers print for every kind. Both ways out end with one blank line, which
// separates the source from the lines that follow.
void ReportWriter::source_lines(int kind) {
    if (kind == kKindStatusResponse) {
        lines_.Append("Payer ID: ");
        lines_.Append(PadRight(view("2100A", "NM109"), 10));
        labelled_line(" Payer Name: ", view("2100A", "NM103"));
    } else if (kind == kKindAcknowledgement) {
        lines_.Append("Information Source ID: ");
        lines_.Append(PadRight(view("2100A", "NM109"), 10));
        labelled_line(" Name: ", view("2100A", "NM103"));
    }
    std::string_view contact = view("2100A", "PER02");
    if (!contact.empty()) {
        if (kind == kKindStatusResponse) labelled_line("Payer Contact: ", contact);
        if (kind == kKindAcknowledgement) labelled_line("Information Source Contact: ", contact);
    }
    static constexpr const char* kContactPaths[] = {"PER03", "PER04", "PER05", "PER06", "PER07", "PER08"};
    // Indexed by element number, so per[3] holds PER03 and per[8] holds PER08; entries 0 to 2 stay
    // empty.
    std::string per[9];
    if (view("2100A", kContactPaths[0]).empty() && view("2100A", kContactPaths[2]).empty() &&
        view("2100A", kContactPaths[4]).empty()) {
        // No communication number at all, the common case: no line to build.
        lines_.AddLine("");
        return;
    }
    for (int i = 3; i <= 8; ++i) per[i] = value("2100A", kContactPaths[i - 3]);
    // PER03 to PER08 form three pairs of qualifier and number. A pair qualified "EX" is an
    // extension and joins the line of the pair before it: with TE in PER03 and EX in PER05, PER04
    // and PER06 share one line, and the test below keeps PER05 from printing a second one.
    if (!per[3].empty()) lines_.AddLine(CommunicationNumberLine(per[3], per[4], per[5] == "EX" ? per[6] : ""));
    if (!per[5].empty() && per[5] != "EX") {
        lines_.AddLine(CommunicationNumberLine(per[5], per[6], per[7] == "EX" ? per[8] : ""));
    }
    if (!per[7].empty() && per[7] != "EX") lines_.AddLine(CommunicationNumberLine(per[7], per[8], ""));
    lines_.AddLine("");
}

void ReportWriter::transmission_lines() {
    std::string trace = value("2200A", "TRN02");
    // The trace number heads this section, so without it the two dates are not printed either.
    if (trace.empty()) return;
    lines_.AddLine("Transmission Receipt Control #: " + trace);
    std::string receipt = value("2200A", "DTP03*050");
    if (!receipt.empty()) lines_.AddLine("  Receipt Date: " + FormatX12Date(receipt));
    std::string process = value("2200A", "DTP03*009");
    if (!process.empty()) lines_.AddLine("  Process Date: " + FormatX12Date(process));
}

void ReportWriter::receiver_lines(int levelType) {
    lines_.Append("Receiver Name: ");
    append_party_name("2100B");
    labelled_line("  ID: ", view("2100B", "NM109"));
    lines_.AddLine("");
    std::string trace = value("2200B", "TRN02");
    // Name and ID print for every level from receiver down, as context for provider and claim
    // responses. The trace, totals and status block follow only when the response is about the
    // receiver itself and has a trace number.
    if (levelType != kLevelReceiver || trace.empty()) return;
    lines_.AddLine("Receiver Info:");
    lines_.AddLine("  Receiver Trace #: " + trace);
    std::string accepted = value("2200B", "QTY02*90");
    if (!accepted.empty()) lines_.AddLine("  Total Accepted Quantity: " + accepted);
    std::string rejected = value("2200B", "QTY02*AA");
    if (!rejected.empty()) lines_.AddLine("  Total Rejected Quantity: " + rejected);
    std::string accepted_amount = value("2200B", "AMT02*YU");
    // The label goes in with the amount because FormatAmount returns the whole line.
    if (!accepted_amount.empty()) lines_.AddLine(FormatAmount("  Total Accepted Amount: ", accepted_amount));
    std::string rejected_amount = value("2200B", "AMT02*YY");
    if (!rejected_amount.empty()) lines_.AddLine(FormatAmount("  Total Rejected Amount: ", rejected_amount));
    status_block("2200B");
}

void ReportWriter::provider_lines(int levelType) {
    constexpr std::string_view kProviderLabel = "Provider Name: ";
    lines_.Append(kProviderLabel);
    // Column at which the ID label starts: 15 for the label plus the width of the name, so 31 for
    // a name of 10 characters. Both ID labels are six characters long, which puts a second ID
    // exactly under the first.
    const std::size_t name_width = kProviderLabel.size() + append_party_name("2100C");
    const char* label = view("2100C", "NM108") == "XX" ? " NPI: " : "  ID: ";
    labelled_line(label, view("2100C", "NM109"));
    std::string_view second_id = view("2100C_2", "NM109");
    if (!second_id.empty()) {
        lines_.AppendBlanks(name_width);
        labelled_line("  ID: ", second_id);
    }
    lines_.AddLine("");
    std::string trace = value("2200C", "TRN02");
    // As for the receiver, the details belong to a response at provider level only; a claim
    // response stops after the name and IDs.
    if (levelType != kLevelProvider || trace.empty()) return;
    lines_.AddLine("Provider Info: ");
    lines_.AddLine("  Provider Trace #: " + trace);
    for (const LabelledValue& reference : kProviderReferences) {
        std::string_view text = view("2200C", reference.path);
        if (!text.empty()) labelled_line(reference.label, text);
    }
    std::string accepted_amount = value("2200C", "AMT02*YU");
    if (!accepted_amount.empty()) lines_.AddLine(FormatAmount("  Total Accepted Amount: ", accepted_amount));
    std::string rejected_amount = value("2200C", "AMT02*YY");
    if (!rejected_amount.empty()) lines_.AddLine(FormatAmount("  Total Rejected Amount: ", rejected_amount));
    status_block("2200C");
}

// Name and demographics come from two different loops, such as 2100D and 2000D for the subscriber.
// Sex and date of birth are optional pieces of the same line, so the line is ended only after both
// have been tested.
void ReportWriter::person_line(std::string_view name_loop, std::string_view demographic_loop) {
    lines_.Append("  Name: ");
    append_party_name(name_loop);
    std::string_view sex = view(demographic_loop, "DMG03");
    if (!sex.empty()) {
        lines_.Append("  Sex: ");
        lines_.Append(sex);
    }
    std::string_view birth = view(demographic_loop, "DMG02");
    if (!birth.empty()) {
        lines_.Append("  DOB: ");
        lines_.Append(FormatX12Date(birth));
    }
    lines_.EndLine();
}

void ReportWriter::claim_lines() {
    const LoopParser& loops = input_.Loops();
    if (input_.Envelopes().TransactionKind() == kKindAcknowledgement) {
        lines_.AddLine("Patient:");
    } else {
        lines_.AddLine(loops.SubscriberIsPatient() ? "Subscriber/Patient:" : "Subscriber:");
    }
    person_line("2100D", "2000D");
    std::string_view subscriber_id = view("2100D", "NM109");
    if (!subscriber_id.empty()) labelled_line("  Subscriber #: ", subscriber_id);
    lines_.AddLine("");
    // When subscriber and patient are the same person, the lines above already describe the
    // patient and loop 2100E is not read.
    if (!loops.SubscriberIsPatient()) {
        lines_.AddLine("Patient:");
        person_line("2100E", "2000E");
        std::string_view member_id = view("2100E", "NM109");
        if (!member_id.empty()) labelled_line("  Member ID: ", member_id);
        lines_.AddLine("");
    }
    lines_.AddLine("Claim:");
    // Prints even when the trace number is empty, unlike the reference and date lines below.
    labelled_line("  Trace #: ", view("2200D", "TRN02"));
    for (const LabelledValue& reference : kClaimReferences) {
        std::string_view text = view("2200D", reference.path);
        if (!text.empty()) labelled_line(reference.label, text);
    }
    std::string_view service_date = view("2200D", "DTP03");
    if (!service_date.empty()) labelled_line("  Service Date: ", FormatX12Date(service_date));
    status_block("2200D");
}

// Builds the block from the outermost party inward: source, then transmission, or receiver,
// provider and claim as far down as the level reaches. The parts only add to the shared line
// buffer, so the order of the calls is the order of the report.
void ReportWriter::WriteResponseBlock(int levelType) {
    if (input_.Loops().ResponsesInSet() > 1) {
        line("");
        line("");
    }
    const Envelope& envelope = input_.Envelopes();
    lines_.Append("*** ");
    lines_.Append(level_word(levelType));
    lines_.Append(envelope.KindWord());
    lines_.Append(" # ");
    lines_.Append(input_.Loops().ResponseNumber(levelType));
    lines_.AddLine(" ***");
    lines_.AddLine("");
    source_lines(envelope.TransactionKind());
    if (levelType == kLevelTransmission) transmission_lines();
    // These comparisons depend on the order of the level constants: a claim response must compare
    // as at least receiver and at least provider to get their lines before its own.
    if (levelType >= kLevelReceiver) receiver_lines(levelType);
    if (levelType >= kLevelProvider) provider_lines(levelType);
    if (levelType == kLevelClaim || levelType == kLevelPatientClaim) claim_lines();
    // Leaves the buffer empty, so the next block starts at slot 0.
    lines_.FlushLines();
}

}  // namespace statrep
