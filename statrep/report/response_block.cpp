// The response block of the report: payer or information source, then the transmission,
// receiver, provider, subscriber, patient and claim lines that the level type calls for.
#include "statrep/loops/loop_parser.h"
#include "statrep/report/contact.h"
#include "statrep/report/report_writer.h"
#include "statrep/text/amounts.h"
#include "statrep/text/names.h"
#include "statrep/text/string_utilities.h"

namespace statrep {

namespace {

// Gives the heading word of a level with its trailing blank, so that the kind word can follow it
// directly. The default case serves both claim levels, so a further level needs a case of its own
// or it is announced as a claim.
const char* level_word(int levelType) {
    switch (levelType) {
        case kLevelTransmission: return "Transmission ";
        case kLevelReceiver: return "Information Receiver ";
        case kLevelProvider: return "Provider of Service ";
        default: return "Claim ";
    }
}

}  // namespace

// Builds the line in scratch_, which append_party_name clears and reuses as well, so neither
// argument may be a view into scratch_.
void ReportWriter::amount_line(std::string_view label, std::string_view text) {
    scratch_.clear();
    AppendAmount(scratch_, label, text);
    lines_.AddLine(scratch_);
}

std::size_t ReportWriter::append_party_name(const PartyQueries& party) {
    scratch_.clear();
    // A missing NM102 takes this branch too, because nothing but "1" marks a person. First and
    // middle name are then left out.
    if (view(party.entity_type) != "1") {
        scratch_ += view(party.last_name);
    } else {
        AppendPersonName(scratch_, view(party.last_name), view(party.first_name), view(party.middle_name));
    }
    // The name is made into a column before it is appended, and the returned width lets
    // provider_lines place a further identifier below the first.
    const std::size_t width = MakeNameColumn(scratch_, 0);
    lines_.Append(scratch_);
    return width;
}

void ReportWriter::labelled_line(std::string_view label, std::string_view text) {
    lines_.Append(label);
    lines_.AddLine(text);
}

// Hands over the writer's own line buffer, so the status lines follow directly on the lines
// already added for this response. Without details_ the response block simply goes on.
void ReportWriter::status_block(std::string_view level) {
    if (details_) details_->WriteStatusBlock(level, lines_);
}

// The ID is padded to 10 so that the name label after a shorter ID starts at a fixed column. A
// kind other than these two gets neither the ID line nor the contact line, but the number lines
// and the closing blank line are still handled.
void ReportWriter::source_lines(int kind) {
    const ResponseQueries& q = queries_;
    if (kind == kKindStatusResponse) {
        lines_.Append("Payer ID: ");
        lines_.Append(PadRight(view(q.source.id), 10));
        labelled_line(" Payer Name: ", view(q.source.last_name));
    } else if (kind == kKindAcknowledgement) {
        lines_.Append("Information Source ID: ");
        lines_.Append(PadRight(view(q.source.id), 10));
        labelled_line(" Name: ", view(q.source.last_name));
    }
    std::string_view contact = view(q.contact_name);
    if (!contact.empty()) {
        if (kind == kKindStatusResponse) labelled_line("Payer Contact: ", contact);
        if (kind == kKindAcknowledgement) labelled_line("Information Source Contact: ", contact);
    }
    // Indexes 0, 2 and 4 are PER03, PER05 and PER07, the qualifiers that introduce the numbers in
    // PER04, PER06 and PER08.
    if (view(q.contact_numbers[0]).empty() && view(q.contact_numbers[2]).empty() &&
        view(q.contact_numbers[4]).empty()) {
        // No communication number at all, the common case: no line to build.
        lines_.AddLine("");
        return;
    }
    // Indexed by element number: per[3] comes from contact_numbers[0] and per[8] from
    // contact_numbers[5], while entries 0 to 2 stay empty.
    std::string per[9];
    for (int i = 3; i <= 8; ++i) per[i] = std::string(view(q.contact_numbers[static_cast<std::size_t>(i - 3)]));
    // A pair qualified "EX" is the extension of the number before it and gets no line of its own.
    // With PER03 "TE", PER05 "EX" and PER06 "12", this line carries the extension 12 and the next
    // test skips the pair. With PER05 "FX" and PER07 "EX", the second line takes per[8] and the
    // third test fails.
    if (!per[3].empty()) lines_.AddLine(CommunicationNumberLine(per[3], per[4], per[5] == "EX" ? per[6] : ""));
    if (!per[5].empty() && per[5] != "EX") {
        lines_.AddLine(CommunicationNumberLine(per[5], per[6], per[7] == "EX" ? per[8] : ""));
    }
    if (!per[7].empty() && per[7] != "EX") lines_.AddLine(CommunicationNumberLine(per[7], per[8], ""));
    lines_.AddLine("");
}

void ReportWriter::transmission_lines() {
    const ResponseQueries& q = queries_;
    std::string_view trace = view(q.transmission_trace);
    // The trace number decides about the whole section: without it the two dates are not written
    // either.
    if (trace.empty()) return;
    labelled_line("Transmission Receipt Control #: ", trace);
    std::string_view receipt = view(q.receipt_date);
    if (!receipt.empty()) {
        lines_.Append("  Receipt Date: ");
        lines_.AppendX12Date(receipt);
        lines_.EndLine();
    }
    std::string_view process = view(q.process_date);
    if (!process.empty()) {
        lines_.Append("  Process Date: ");
        lines_.AppendX12Date(process);
        lines_.EndLine();
    }
}

// Name and ID are written for receiver, provider and claim responses alike, as context. The trace,
// totals and status below belong to a response at the receiver level itself.
void ReportWriter::receiver_lines(int levelType) {
    const ResponseQueries& q = queries_;
    lines_.Append("Receiver Name: ");
    append_party_name(q.receiver);
    labelled_line("  ID: ", view(q.receiver.id));
    lines_.AddLine("");
    std::string_view trace = view(q.receiver_trace);
    // A receiver response without a trace number ends here too, so its totals and its 2200B status
    // block depend on TRN02 being present.
    if (levelType != kLevelReceiver || trace.empty()) return;
    lines_.AddLine("Receiver Info:");
    labelled_line("  Receiver Trace #: ", trace);
    std::string_view accepted = view(q.accepted_quantity);
    if (!accepted.empty()) labelled_line("  Total Accepted Quantity: ", accepted);
    std::string_view rejected = view(q.rejected_quantity);
    if (!rejected.empty()) labelled_line("  Total Rejected Quantity: ", rejected);
    std::string_view accepted_amount = view(q.receiver_accepted_amount);
    if (!accepted_amount.empty()) amount_line("  Total Accepted Amount: ", accepted_amount);
    std::string_view rejected_amount = view(q.receiver_rejected_amount);
    if (!rejected_amount.empty()) amount_line("  Total Rejected Amount: ", rejected_amount);
    status_block("2200B");
}

void ReportWriter::provider_lines(int levelType) {
    const ResponseQueries& q = queries_;
    constexpr std::string_view kProviderLabel = "Provider Name: ";
    lines_.Append(kProviderLabel);
    // The label is 15 characters wide, so a name column of 25 gives 40. A second identifier is
    // moved in by that many blanks and stands exactly under the first one.
    const std::size_t name_width = kProviderLabel.size() + append_party_name(q.provider);
    // Both labels are six characters wide, which keeps the identifiers aligned whichever is
    // chosen. Keep the widths equal when changing one.
    const char* label = view(q.provider.id_qualifier) == "XX" ? " NPI: " : "  ID: ";
    labelled_line(label, view(q.provider.id));
    std::string_view second_id = view(q.provider_second_id);
    if (!second_id.empty()) {
        lines_.AppendBlanks(name_width);
        labelled_line("  ID: ", second_id);
    }
    lines_.AddLine("");
    std::string_view trace = view(q.provider_trace);
    // Works as in receiver_lines: a claim response shows the provider's name and identifiers and
    // stops here.
    if (levelType != kLevelProvider || trace.empty()) return;
    lines_.AddLine("Provider Info: ");
    labelled_line("  Provider Trace #: ", trace);
    for (const LabelledQuery& reference : q.provider_references) {
        std::string_view text = view(reference.value);
        if (!text.empty()) labelled_line(reference.label, text);
    }
    std::string_view accepted_amount = view(q.provider_accepted_amount);
    if (!accepted_amount.empty()) amount_line("  Total Accepted Amount: ", accepted_amount);
    std::string_view rejected_amount = view(q.provider_rejected_amount);
    if (!rejected_amount.empty()) amount_line("  Total Rejected Amount: ", rejected_amount);
    status_block("2200C");
}

// Writes one line for the subscriber or the patient. The name comes from the NM1 loop and the sex
// and birth date from the DMG loop, and a missing one of the latter leaves out its label as well.
void ReportWriter::person_line(const PartyQueries& name, const DemographicQueries& demographics) {
    lines_.Append("  Name: ");
    append_party_name(name);
    std::string_view sex = view(demographics.sex);
    if (!sex.empty()) {
        lines_.Append("  Sex: ");
        lines_.Append(sex);
    }
    std::string_view birth = view(demographics.birth);
    if (!birth.empty()) {
        lines_.Append("  DOB: ");
        lines_.AppendX12Date(birth);
    }
    lines_.EndLine();
}

void ReportWriter::claim_lines() {
    const ResponseQueries& q = queries_;
    const LoopParser& loops = input_.Loops();
    // In an acknowledgement the subscriber queries are printed under the heading for the patient,
    // whatever SubscriberIsPatient says.
    if (input_.Envelopes().TransactionKind() == kKindAcknowledgement) {
        lines_.AddLine("Patient:");
    } else {
        lines_.AddLine(loops.SubscriberIsPatient() ? "Subscriber/Patient:" : "Subscriber:");
    }
    person_line(q.subscriber, q.subscriber_demographics);
    std::string_view subscriber_id = view(q.subscriber.id);
    if (!subscriber_id.empty()) labelled_line("  Subscriber #: ", subscriber_id);
    lines_.AddLine("");
    // A separate patient section follows only when the patient is someone other than the
    // subscriber; otherwise the person just written stands for both.
    if (!loops.SubscriberIsPatient()) {
        lines_.AddLine("Patient:");
        person_line(q.patient, q.patient_demographics);
        std::string_view member_id = view(q.patient.id);
        if (!member_id.empty()) labelled_line("  Member ID: ", member_id);
        lines_.AddLine("");
    }
    lines_.AddLine("Claim:");
    // The trace line is written even when its value is empty, unlike the reference lines and the
    // service date after it.
    labelled_line("  Trace #: ", view(q.claim_trace));
    for (const LabelledQuery& reference : q.claim_references) {
        std::string_view text = view(reference.value);
        if (!text.empty()) labelled_line(reference.label, text);
    }
    std::string_view service_date = view(q.service_date);
    if (!service_date.empty()) {
        lines_.Append("  Service Date: ");
        lines_.AppendX12Date(service_date);
        lines_.EndLine();
    }
    status_block("2200D");
}
// Assembles the block from general to specific: heading, source, then the sections of the level.
// The pieces share lines_, so the order of the calls is the order of the report.
void ReportWriter::WriteResponseBlock(int levelType) {
    // Two blank lines separate this response from the one before it in the set; the first response
    // gets none.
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
    // These comparisons rely on the numeric order of the level constants. A level from
    // kLevelProvider upwards gets both receiver and provider lines, so renumbering the constants
    // changes which sections appear.
    if (levelType >= kLevelReceiver) receiver_lines(levelType);
    if (levelType >= kLevelProvider) provider_lines(levelType);
    if (levelType == kLevelClaim || levelType == kLevelPatientClaim) claim_lines();
    lines_.EndBlock();
}

}  // namespace statrep
