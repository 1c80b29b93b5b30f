// The prepared values of the response block and the labels of its reference lines.
#include "statrep/report/response_queries.h"

namespace statrep {

namespace {

// One row of a label table. In the path, the part after the asterisk is the qualifier that selects
// the segment, so "REF02*EA" means REF02 of the REF segment qualified by EA.
struct LabelledPath {
    const char* label;
    const char* path;
};

// The apostrophe of "Taxpayer's" is byte 146 of Windows-1252, as the billing product shows it.
constexpr LabelledPath kProviderReferences[] = {
    {"  State License Number: ", "REF02*0B"},
    {"  Provider UPIN Number: ", "REF02*1G"},
    {"  Provider Commercial Number: ", "REF02*G2"},
    {"  Location Number: ", "REF02*LU"},
    {"  Social Security Number: ", "REF02*SY"},
    {"  Federal Taxpayer\x92s ID Number: ", "REF02*TJ"},
    {"  Total Accepted Quantity: ", "QTY02*QA"},
    {"  Total Rejected Quantity: ", "QTY02*QC"},
};

// The order of the rows is the order of the lines in the report. The number of rows has to match
// the size of claim_references in the header, or the constructor does not compile.
constexpr LabelledPath kClaimReferences[] = {
    {"  ICN/DCN: ", "REF02*1K"},
    {"  TOB: ", "REF02*BLT"},
    {"  Medical Record No: ", "REF02*EA"},
    {"  Patient Control No: ", "REF02*EJ"},
    {"  Pharmacy Prescription No: ", "REF02*XZ"},
    {"  Voucher Identifier: ", "REF02*VV"},
    {"  Clearinghouse Claim ID: ", "REF02*D9"},
};

// Takes N from the table, so the result has one entry per row in the same order. The labels are
// kept as views, which is sound because the tables hold string literals.
template <std::size_t N>
std::array<LabelledQuery, N> labelled(const StoreQueries& queries, std::string_view loop,
                                      const LabelledPath (&paths)[N]) {
    std::array<LabelledQuery, N> result;
    for (std::size_t i = 0; i < N; ++i) result[i] = {paths[i].label, queries.Prepare(loop, paths[i].path)};
    return result;
}

}  // namespace

// The same six elements are read for source, receiver, provider, subscriber and patient; the loop
// name alone tells them apart.
PartyQueries::PartyQueries(const StoreQueries& queries, std::string_view loop)
    : entity_type(queries.Prepare(loop, "NM102")),
      last_name(queries.Prepare(loop, "NM103")),
      first_name(queries.Prepare(loop, "NM104")),
      middle_name(queries.Prepare(loop, "NM105")),
      id_qualifier(queries.Prepare(loop, "NM108")),
      id(queries.Prepare(loop, "NM109")) {}

// The loop passed here is 2000D or 2000E, not the 2100 loop that holds the same person's name.
DemographicQueries::DemographicQueries(const StoreQueries& queries, std::string_view loop)
    : sex(queries.Prepare(loop, "DMG03")), birth(queries.Prepare(loop, "DMG02")) {}

// Prepares the paths; the values are looked up later through StoreQueries::View, so one object
// serves response after response. The contact numbers must stay in the order PER03 to PER08,
// because source_lines addresses them by position. The provider's quantities are in its reference
// table since they print as plain text, while the amounts are separate members because they go
// through amount_line.
ResponseQueries::ResponseQueries(const StoreQueries& queries)
    : source(queries, "2100A"),
      contact_name(queries.Prepare("2100A", "PER02")),
      contact_numbers{queries.Prepare("2100A", "PER03"), queries.Prepare("2100A", "PER04"),
                      queries.Prepare("2100A", "PER05"), queries.Prepare("2100A", "PER06"),
                      queries.Prepare("2100A", "PER07"), queries.Prepare("2100A", "PER08")},
      transmission_trace(queries.Prepare("2200A", "TRN02")),
      receipt_date(queries.Prepare("2200A", "DTP03*050")),
      process_date(queries.Prepare("2200A", "DTP03*009")),
      receiver(queries, "2100B"),
      receiver_trace(queries.Prepare("2200B", "TRN02")),
      accepted_quantity(queries.Prepare("2200B", "QTY02*90")),
      rejected_quantity(queries.Prepare("2200B", "QTY02*AA")),
      receiver_accepted_amount(queries.Prepare("2200B", "AMT02*YU")),
      receiver_rejected_amount(queries.Prepare("2200B", "AMT02*YY")),
      provider(queries, "2100C"),
      provider_second_id(queries.Prepare("2100C_2", "NM109")),
      provider_trace(queries.Prepare("2200C", "TRN02")),
      provider_accepted_amount(queries.Prepare("2200C", "AMT02*YU")),
      provider_rejected_amount(queries.Prepare("2200C", "AMT02*YY")),
      provider_references(labelled(queries, "2200C", kProviderReferences)),
      subscriber(queries, "2100D"),
      patient(queries, "2100E"),
      subscriber_demographics(queries, "2000D"),
      patient_demographics(queries, "2000E"),
      claim_trace(queries.Prepare("2200D", "TRN02")),
      service_date(queries.Prepare("2200D", "DTP03")),
      claim_references(labelled(queries, "2200D", kClaimReferences)) {}

}  // namespace statrep
