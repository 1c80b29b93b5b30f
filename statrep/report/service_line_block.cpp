// The service line block of the report: identification, date, code list qualifier,
// procedure, modifier and revenue codes with their descriptions, amounts and units of one
// 2220D or 2220E loop, then the line's own status block.
#include "statrep/loops/loop_parser.h"
#include "statrep/report/status_blocks.h"
#include "statrep/text/amounts.h"
#include "statrep/text/string_utilities.h"
#include "statrep/text/wrap.h"

namespace statrep {

namespace {

// Blanks before the further lines of a wrapped code description: "  " + label 9 + code 5 + " - ".
constexpr std::size_t kCodeLineContinuation = 19;

}  // namespace

// Prepares the elements of a service line once, so that WriteServiceLineBlock only has to look up
// their values. The paths name 2220D throughout.
ServiceLineQueries::ServiceLineQueries(const StoreQueries& queries)
    : identification(queries.Prepare("2220D", "REF02*FJ")),
      date(queries.Prepare("2220D", "DTP03")),
      qualifier(queries.Prepare("2220D", "SVC01-1")),
      code(queries.Prepare("2220D", "SVC01-2")),
      // Modifier positions 1 to 4 are the components 3 to 6 of SVC01.
      modifiers{queries.Prepare("2220D", "SVC01-3"), queries.Prepare("2220D", "SVC01-4"),
                queries.Prepare("2220D", "SVC01-5"), queries.Prepare("2220D", "SVC01-6")},
      revenue_code(queries.Prepare("2220D", "SVC04")),
      charge(queries.Prepare("2220D", "SVC02")),
      payment(queries.Prepare("2220D", "SVC03")),
      units(queries.Prepare("2220D", "SVC07")),
      prescription(queries.Prepare("2220D", "REF02*XZ")) {}

// Writes one code with its description. The label fills 9 columns and the code 5, right aligned,
// so the description begins after 2 + 9 + 5 + 3 = 19 characters, the indentation used for its
// further lines. "Rev Code:" fills the label column exactly; a longer label would break the
// alignment.
void StatusBlocks::code_line(std::string_view label, std::string_view code, const WrappedText& wrapped,
                             LineBuffer& lines) {
    lines.Append("  ");
    lines.Append(PadRight(label, 9));
    lines.Append(PadLeft(code, 5));
    lines.Append(" - ");
    lines.AddLine(wrapped.lines[0]);
    // More than ten lines count as ten: the wrapper has dropped the rest.
    for (int i = 1; i < wrapped.LineCount(); ++i) {
        lines.AppendBlanks(kCodeLineContinuation);
        lines.AddLine(wrapped.lines[static_cast<std::size_t>(i)]);
    }
}

// The qualifier from SVC01-1 chooses the table in which the code is looked up. "NU" uses the same
// revenue table as the SVC04 code.
const WrappedText& StatusBlocks::procedure_description(std::string_view qualifier, std::string_view code) {
    if (qualifier == "AD") return table_description(kProcedureTableAd, code, kCodeLineWidth);
    if (qualifier == "HC") return table_description(kProcedureTableHc, code, kCodeLineWidth);
    if (qualifier == "ID") return table_description(kDiagnosisTable, code, kCodeLineWidth);
    if (qualifier == "NU") return table_description(kRevenueTable, code, kCodeLineWidth);
    // The text is kept in a member because the function returns a reference, and a local would be
    // gone by then. The next unknown qualifier overwrites it, so callers have to write it out
    // before asking again. The qualifier "ZZ" gives "Descriptions for this code type (ZZ) are not
    // on file".
    scratch_wrap_ = WrapText("Descriptions for this code type (" + std::string(qualifier) + ") are not on file",
                             kCodeLineWidth);
    return scratch_wrap_;
}

// The label brings its own two blanks of indentation, unlike the labels given to
// service_line_amount.
void StatusBlocks::service_line_label(std::string_view label, std::string_view text, LineBuffer& lines) {
    lines.Append(label);
    lines.AddLine(text);
}

void StatusBlocks::service_line_amount(std::string_view label, std::string_view text, LineBuffer& lines) {
    // Supplies the two blanks that the amount labels lack: 2 + 34 characters make the same 36 as
    // the labels of the date, units and prescription lines.
    scratch_.assign("  ");
    AppendAmount(scratch_, label, text);
    lines.AddLine(scratch_);
}

void StatusBlocks::WriteServiceLineBlock(int number, LineBuffer& lines) {
    const ServiceLineQueries& q = service_;
    lines.AddLine("");
    lines.Append("--- Claim # ");
    lines.Append(input_.Loops().ResponseNumber(kLevelClaim));
    lines.Append(" Service Line ");
    lines.Append(input_.Envelopes().KindWord());
    lines.Append(" # ");
    lines.Append(std::to_string(number));
    lines.AddLine(" ---");
    lines.AddLine("");

    std::string_view identification = values_.View(q.identification);
    if (!identification.empty()) service_line_label("  Service Line Item Identification: ", identification, lines);
    std::string_view date = values_.View(q.date);
    if (!date.empty()) {
        lines.Append("  Service Line Date:                ");
        lines.AppendX12Date(date);
        lines.EndLine();
    }

    std::string_view qualifier = values_.View(q.qualifier);
    // The type and code lines are written even for empty values, while modifiers, revenue code and
    // amounts appear only when present. The qualifier is itself looked up as a code here and then
    // selects the table for the code below.
    code_line("Type:", qualifier, status_description(StatusCodeType::kCodeList, qualifier, kCodeLineWidth), lines);
    std::string_view code = values_.View(q.code);
    code_line("Code:", code, procedure_description(qualifier, code), lines);
    static constexpr const char* kModifierLabels[] = {"Mod #1:", "Mod #2:", "Mod #3:", "Mod #4:"};
    // The label goes with the position, not with a running count: if only the first and third
    // modifiers are filled, the lines read "Mod #1:" and "Mod #3:".
    for (std::size_t position = 0; position < q.modifiers.size(); ++position) {
        std::string_view modifier = values_.View(q.modifiers[position]);
        if (!modifier.empty()) {
            code_line(kModifierLabels[position], modifier, table_description(kModifierTable, modifier, kCodeLineWidth),
                      lines);
        }
    }
    std::string_view revenue = values_.View(q.revenue_code);
    if (!revenue.empty()) {
        code_line("Rev Code:", revenue, table_description(kRevenueTable, revenue, kCodeLineWidth), lines);
    }

    // A charge or payment that is no number still leaves its line, holding the indentation.
    std::string_view charge = values_.View(q.charge);
    if (!charge.empty()) service_line_amount("Line Item Charge Amount:          ", charge, lines);
    std::string_view payment = values_.View(q.payment);
    if (!payment.empty()) service_line_amount("Line Item (Provider) Payment Amt: ", payment, lines);
    std::string_view units = values_.View(q.units);
    if (!units.empty()) service_line_label("  Original Units of Service Count:  ", units, lines);
    std::string_view prescription = values_.View(q.prescription);
    if (!prescription.empty()) service_line_label("  Pharmacy Prescription No:         ", prescription, lines);

    // Comes last so that the statuses stand under the line they belong to. The level name also
    // selects the indented layout and the accepted or rejected text.
    WriteStatusBlock("2220D", lines);
}

}  // namespace statrep
