// The service line block of the report: identification, date, code list qualifier,
// procedure, modifier and revenue codes with their descriptions, amounts and units of one
// 2220D or 2220E loop, then the line's own status block.
#include <cstdio>

#include "statrep/input_file_handling_loops.h"
#include "statrep/report_creation_status_blocks.h"
#include "statrep/string_utilities.h"

namespace statrep {

namespace {

// Modifier positions 1 to 4 are the components 3 to 6 of SVC01.
constexpr const char* kModifierPaths[] = {"SVC01-3", "SVC01-4", "SVC01-5", "SVC01-6"};

// Blanks before the further lines of a wrapped code description: "  " + label 9 + code 5 + " - ".
constexpr std::size_t kCodeLineContinuation = 19;

}  // namespace

void StatusBlocks::WriteCodeLine(std::string_view label, std::string_view code, std::string_view description,
                                 LineBuffer& lines) {
    code_line(label, code, WrapText(description, kCodeLineWidth), lines);
}

void StatusBlocks::code_line(std::string_view label, std::string_view code, const WrappedText& wrapped,
                             LineBuffer& lines) {
    lines.AddLine("  " + PadRight(label, 9) + PadLeft(code, 5) + " - " + wrapped.lines[0]);
    // More than ten lines count as ten: the wrapper has dropped the rest.
    for (int i = 1; i < wrapped.LineCount(); ++i) {
        lines.Append(std::string(kCodeLineContinuation, ' '));
        lines.AddLine(wrapped.lines[static_cast<std::size_t>(i)]);
    }
}

std::string StatusBlocks::procedure_description(const std::string& qualifier, const std::string& code) {
    if (qualifier == "AD") return tables_.LookupCodeDescription(kProcedureTableAd, code);
    if (qualifier == "HC") return tables_.LookupCodeDescription(kProcedureTableHc, code);
    if (qualifier == "ID") return tables_.LookupCodeDescription(kDiagnosisTable, code);
    if (qualifier == "NU") return tables_.LookupCodeDescription(kRevenueTable, code);
    return "Descriptions for this code type (" + qualifier + ") are not on file";
}

void StatusBlocks::WriteServiceLineBlock(int number, LineBuffer& lines) {
    lines.AddLine("");
    lines.AddLine("--- Claim # " + input_.Loops().ResponseNumber(kLevelClaim) + " Service Line " +
                  input_.Envelopes().KindWord() + " # " + std::to_string(number) + " ---");
    lines.AddLine("");

    std::string identification = service_value("REF02*FJ");
    if (!identification.empty()) lines.AddLine("  Service Line Item Identification: " + identification);
    std::string date = service_value("DTP03");
    if (!date.empty()) lines.AddLine("  Service Line Date:                " + FormatX12Date(date));

    std::string qualifier = service_value("SVC01-1");
    code_line("Type:", qualifier,
              wraps_.Get(tables_.LookupStatusCode(StatusCodeType::kCodeList, qualifier), kCodeLineWidth), lines);
    std::string code = service_value("SVC01-2");
    code_line("Code:", code, wraps_.Get(procedure_description(qualifier, code), kCodeLineWidth), lines);
    int position = 1;
    for (const char* path : kModifierPaths) {
        std::string modifier = service_value(path);
        if (!modifier.empty()) {
            char label[16];
            std::snprintf(label, sizeof label, "Mod #%d:", position);
            code_line(label, modifier,
                      wraps_.Get(tables_.LookupCodeDescription(kModifierTable, modifier), kCodeLineWidth), lines);
        }
        ++position;
    }
    std::string revenue = service_value("SVC04");
    if (!revenue.empty()) {
        code_line("Rev Code:", revenue,
                  wraps_.Get(tables_.LookupCodeDescription(kRevenueTable, revenue), kCodeLineWidth), lines);
    }

    // A charge or payment that is no number still leaves its line, holding the indentation.
    std::string charge = service_value("SVC02");
    if (!charge.empty()) lines.AddLine("  " + FormatAmount("Line Item Charge Amount:          ", charge));
    std::string payment = service_value("SVC03");
    if (!payment.empty()) lines.AddLine("  " + FormatAmount("Line Item (Provider) Payment Amt: ", payment));
    std::string units = service_value("SVC07");
    if (!units.empty()) lines.AddLine("  Original Units of Service Count:  " + units);
    std::string prescription = service_value("REF02*XZ");
    if (!prescription.empty()) lines.AddLine("  Pharmacy Prescription No:         " + prescription);

    WriteStatusBlock("2220D", lines);
}

}  // namespace statrep
