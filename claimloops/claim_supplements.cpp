// PWK, CN1 and the claim amounts of loop 2300.
#include <string>

#include "claimloops/claim_information.h"
#include "claimloops/reference_writers.h"
#include "emc/field_value.h"
#include "professional/contract_fields.h"
#include "segments/field_tests.h"
#include "segments/paperwork_segment.h"

namespace claimloops {

namespace {

// An amount field as the AMT writer takes it: "Z" for an explicit zero, otherwise the
// number with 2 implied decimals.
std::string amount_for_writer(std::string_view field) {
    if (segments::begins_with(field, "Z")) return "Z";
    return emc::signed_number_to_decimal(field, 2);
}

}  // namespace

void PWK_2300(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue kind, report_type, transmission_code, id_qualifier, control_number;
    for (int row = claim.records.move_cursor(emc::EA6, emc::ClaimTable::kFirst); row != 0;
         row = claim.records.move_cursor(emc::EA6, emc::ClaimTable::kNext)) {
        claim.field(emc::fields::ea6::segment_kind, row, kind);
        if (kind.view() != "PWK") continue;
        x12out::Output::trace_label("PWK_2300");
        claim.field(emc::fields::ea6::report_type, row, report_type);
        claim.field(emc::fields::ea6::transmission_code, row, transmission_code);
        claim.field(emc::fields::ea6::id_qualifier, row, id_qualifier);
        claim.field(emc::fields::ea6::text, row, control_number);
        segments::PWK(x12, {report_type, transmission_code, id_qualifier, control_number, {}});
    }
}

void CN1_2300(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_dental() && x12.guide.is_4010()) return;
    emc::FieldValue value;
    claim.field(emc::fields::ca0::contract_type, value);
    if (segments::is_blank(value.slice(0, 1))) return;
    segments::CN1(x12, professional::ContractFieldValues(claim, emc::fields::ca0::contract_type).fields());
}

void AMT_2300_claim_amounts(x12out::Output& x12, professional::ClaimState& claim) {
    emc::FieldValue value;
    claim.field(emc::fields::xa0::patient_paid, value);
    if (segments::is_blank(value.view())) claim.field(emc::fields::xa0::patient_paid_second_choice, value);
    segments::AMT_2300(x12, "F5", amount_for_writer(value.view()));
    if (!x12.guide.is_dental() && x12.guide.is_4010()) {
        claim.field(emc::fields::ea0::net_amount, value);
        segments::AMT_2300(x12, "NE", amount_for_writer(value.view()));
    }
}

}  // namespace claimloops
