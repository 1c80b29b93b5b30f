// Loop 2410 of a professional service line: the national drug code (LIN), its quantity
// and price (CTP) and the prescription or compound number (REF), from the line's FB0.
#include "segments/drug_identification.h"

#include "emc/field_value.h"
#include "lineloops/line_supplements.h"

namespace lineloops {

bool LIN_2410(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("LIN_2410");
    emc::FieldValue drug_code, qualifier;
    claim.field(emc::fields::fb0::national_drug_code, drug_code);
    if (drug_code.empty()) return false;
    claim.field(emc::fields::fb0::drug_code_qualifier, qualifier);
    std::string_view product_qualifier = qualifier.empty() ? std::string_view("N4") : qualifier.view();
    // Other code sets than "N4" are accepted under the 5010 addenda only.
    if (product_qualifier != "N4" && !x12.guide.is_a1_5010() && !x12.guide.is_other_addenda_5010()) return false;
    segments::LIN_2410(x12, product_qualifier, drug_code.view());
    return true;
}

void CTP_2410(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("CTP_2410");
    emc::FieldValue unit_price, quantity, unit;
    claim.field(emc::fields::fb0::drug_unit_price, unit_price);
    claim.field(emc::fields::fb0::drug_quantity, quantity);
    claim.field(emc::fields::fb0::drug_unit, unit);
    segments::CTP_2410(x12, unit_price.view(), quantity.view(), unit.view());
}

void REF_2410(x12out::Output& x12, professional::ClaimState& claim) {
    x12out::Output::trace_label("REF_2410");
    emc::FieldValue number, qualifier;
    claim.field(emc::fields::fb0::prescription_qualifier, qualifier);
    claim.field(emc::fields::fb0::prescription_number, number);
    segments::REF_2410(x12, qualifier.view(), number.view());
}

void write_drug_identification(x12out::Output& x12, professional::ClaimState& claim) {
    if (x12.guide.is_dental() || !LIN_2410(x12, claim)) return;
    CTP_2410(x12, claim);
    REF_2410(x12, claim);
}

}  // namespace lineloops
