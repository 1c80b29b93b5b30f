// The response block of the report: payer or information source, then the transmission,
// receiver, provider, subscriber, patient and claim lines that the level type calls for.
#include "statrep/input_file_handling_loops.h"
#include "statrep/report_creation_contact.h"
#include "statrep/report_creation_writer.h"
#include "statrep/string_utilities.h"

namespace statrep {

namespace {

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
    const char* label;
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

std::string ReportWriter::value(std::string_view loop, std::string_view path) {
    return values_.Value(loop, path);
}

std::string ReportWriter::party_name(std::string_view loop) {
    std::string name = value(loop, "NM102") != "1"
                           ? value(loop, "NM103")
                           : FormatPersonName(value(loop, "NM103"), value(loop, "NM104"), value(loop, "NM105"));
    return NameColumn(name);
}

void ReportWriter::status_block(std::string_view level) {
    if (details_) details_->WriteStatusBlock(level, lines_);
}

void ReportWriter::source_lines(int kind) {
    if (kind == kKindStatusResponse) {
        lines_.AddLine("Payer ID: " + PadRight(value("2100A", "NM109"), 10) + " Payer Name: " + value("2100A", "NM103"));
    } else if (kind == kKindAcknowledgement) {
        lines_.AddLine("Information Source ID: " + PadRight(value("2100A", "NM109"), 10) + " Name: " +
                       value("2100A", "NM103"));
    }
    std::string contact = value("2100A", "PER02");
    if (!contact.empty()) {
        if (kind == kKindStatusResponse) lines_.AddLine("Payer Contact: " + contact);
        if (kind == kKindAcknowledgement) lines_.AddLine("Information Source Contact: " + contact);
    }
    static constexpr const char* kContactPaths[] = {"PER03", "PER04", "PER05", "PER06", "PER07", "PER08"};
    std::string per[9];
    for (int i = 3; i <= 8; ++i) per[i] = value("2100A", kContactPaths[i - 3]);
    if (!per[3].empty()) lines_.AddLine(CommunicationNumberLine(per[3], per[4], per[5] == "EX" ? per[6] : ""));
    if (!per[5].empty() && per[5] != "EX") {
        lines_.AddLine(CommunicationNumberLine(per[5], per[6], per[7] == "EX" ? per[8] : ""));
    }
    if (!per[7].empty() && per[7] != "EX") lines_.AddLine(CommunicationNumberLine(per[7], per[8], ""));
    lines_.AddLine("");
}

void ReportWriter::transmission_lines() {
    std::string trace = value("2200A", "TRN02");
    if (trace.empty()) return;
    lines_.AddLine("Transmission Receipt Control #: " + trace);
    std::string receipt = value("2200A", "DTP03*050");
    if (!receipt.empty()) lines_.AddLine("  Receipt Date: " + FormatX12Date(receipt));
    std::string process = value("2200A", "DTP03*009");
    if (!process.empty()) lines_.AddLine("  Process Date: " + FormatX12Date(process));
}

void ReportWriter::receiver_lines(int levelType) {
    lines_.AddLine("Receiver Name: " + party_name("2100B") + "  ID: " + value("2100B", "NM109"));
    lines_.AddLine("");
    std::string trace = value("2200B", "TRN02");
    if (levelType != kLevelReceiver || trace.empty()) return;
    lines_.AddLine("Receiver Info:");
    lines_.AddLine("  Receiver Trace #: " + trace);
    std::string accepted = value("2200B", "QTY02*90");
    if (!accepted.empty()) lines_.AddLine("  Total Accepted Quantity: " + accepted);
    std::string rejected = value("2200B", "QTY02*AA");
    if (!rejected.empty()) lines_.AddLine("  Total Rejected Quantity: " + rejected);
    std::string accepted_amount = value("2200B", "AMT02*YU");
    if (!accepted_amount.empty()) lines_.AddLine(FormatAmount("  Total Accepted Amount: ", accepted_amount));
    std::string rejected_amount = value("2200B", "AMT02*YY");
    if (!rejected_amount.empty()) lines_.AddLine(FormatAmount("  Total Rejected Amount: ", rejected_amount));
    status_block("2200B");
}

void ReportWriter::provider_lines(int levelType) {
    std::string name = "Provider Name: " + party_name("2100C");
    const char* label = value("2100C", "NM108") == "XX" ? " NPI: " : "  ID: ";
    lines_.AddLine(name + label + value("2100C", "NM109"));
    std::string second_id = value("2100C_2", "NM109");
    if (!second_id.empty()) lines_.AddLine(std::string(name.size(), ' ') + "  ID: " + second_id);
    lines_.AddLine("");
    std::string trace = value("2200C", "TRN02");
    if (levelType != kLevelProvider || trace.empty()) return;
    lines_.AddLine("Provider Info: ");
    lines_.AddLine("  Provider Trace #: " + trace);
    for (const LabelledValue& reference : kProviderReferences) {
        std::string text = value("2200C", reference.path);
        if (!text.empty()) lines_.AddLine(reference.label + text);
    }
    std::string accepted_amount = value("2200C", "AMT02*YU");
    if (!accepted_amount.empty()) lines_.AddLine(FormatAmount("  Total Accepted Amount: ", accepted_amount));
    std::string rejected_amount = value("2200C", "AMT02*YY");
    if (!rejected_amount.empty()) lines_.AddLine(FormatAmount("  Total Rejected Amount: ", rejected_amount));
    status_block("2200C");
}

void ReportWriter::person_line(std::string_view name_loop, std::string_view demographic_loop) {
    std::string text = "  Name: " + party_name(name_loop);
    std::string sex = value(demographic_loop, "DMG03");
    if (!sex.empty()) text += "  Sex: " + sex;
    std::string birth = value(demographic_loop, "DMG02");
    if (!birth.empty()) text += "  DOB: " + FormatX12Date(birth);
    lines_.AddLine(text);
}

void ReportWriter::claim_lines() {
    const LoopParser& loops = input_.Loops();
    if (input_.Envelopes().TransactionKind() == kKindAcknowledgement) {
        lines_.AddLine("Patient:");
    } else {
        lines_.AddLine(loops.SubscriberIsPatient() ? "Subscriber/Patient:" : "Subscriber:");
    }
    person_line("2100D", "2000D");
    std::string subscriber_id = value("2100D", "NM109");
    if (!subscriber_id.empty()) lines_.AddLine("  Subscriber #: " + subscriber_id);
    lines_.AddLine("");
    if (!loops.SubscriberIsPatient()) {
        lines_.AddLine("Patient:");
        person_line("2100E", "2000E");
        std::string member_id = value("2100E", "NM109");
        if (!member_id.empty()) lines_.AddLine("  Member ID: " + member_id);
        lines_.AddLine("");
    }
    lines_.AddLine("Claim:");
    lines_.AddLine("  Trace #: " + value("2200D", "TRN02"));
    for (const LabelledValue& reference : kClaimReferences) {
        std::string text = value("2200D", reference.path);
        if (!text.empty()) lines_.AddLine(reference.label + text);
    }
    std::string service_date = value("2200D", "DTP03");
    if (!service_date.empty()) lines_.AddLine("  Service Date: " + FormatX12Date(service_date));
    status_block("2200D");
}

void ReportWriter::WriteResponseBlock(int levelType) {
    if (input_.Loops().ResponsesInSet() > 1) {
        line("");
        line("");
    }
    const Envelope& envelope = input_.Envelopes();
    lines_.AddLine(std::string("*** ") + level_word(levelType) + envelope.KindWord() + " # " +
                   input_.Loops().ResponseNumber(levelType) + " ***");
    lines_.AddLine("");
    source_lines(envelope.TransactionKind());
    if (levelType == kLevelTransmission) transmission_lines();
    if (levelType >= kLevelReceiver) receiver_lines(levelType);
    if (levelType >= kLevelProvider) provider_lines(levelType);
    if (levelType == kLevelClaim || levelType == kLevelPatientClaim) claim_lines();
    lines_.FlushLines();
}

}  // namespace statrep
